#include "island/timer/island_timer_lengths.h"

#include <algorithm>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

constexpr std::size_t kChipsPerRow = 4;

IslandTimerChip chip(double seconds, bool recent, const std::optional<Countdown>& countdown,
                     std::string_view locale) {
    return IslandTimerChip{
        .seconds = seconds,
        .label = adaptiveDurationText(seconds, locale),
        .help = recent ? localized("IslandTimerLengths", "Recently Used")
                       : fullDurationText(seconds, locale),
        .recent = recent,
        .current = countdown && countdown->asked == seconds,
    };
}

}  // namespace

std::vector<std::vector<IslandTimerChip>> islandTimerChipRows(
    const std::optional<Countdown>& countdown, const std::vector<double>& recents,
    std::string_view locale) {
    std::vector<std::vector<IslandTimerChip>> rows;
    for (std::size_t start = 0; start < kTimerPresetLengths.size(); start += kChipsPerRow) {
        std::vector<IslandTimerChip>& row = rows.emplace_back();
        const std::size_t end = std::min(start + kChipsPerRow, kTimerPresetLengths.size());
        for (std::size_t i = start; i < end; ++i)
            row.push_back(chip(kTimerPresetLengths[i], false, countdown, locale));
    }
    if (!recents.empty()) {
        std::vector<IslandTimerChip>& row = rows.emplace_back();
        for (std::size_t i = 0; i < std::min(recents.size(), kChipsPerRow); ++i)
            row.push_back(chip(recents[i], true, countdown, locale));
    }
    return rows;
}

}  // namespace korvane
