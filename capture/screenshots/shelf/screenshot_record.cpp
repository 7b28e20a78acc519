#include "capture/screenshots/shelf/screenshot_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane {

std::string ScreenshotRecord::sizeText() const {
    const double divisor = scale > 1 ? scale : 1;
    const auto points = [divisor](std::int64_t pixels) {
        return static_cast<std::int64_t>(std::round(static_cast<double>(pixels) / divisor));
    };
    return fmt::format("{} \u00d7 {}", points(pixelWidth), points(pixelHeight));
}

ScreenshotShelf::ScreenshotShelf(std::vector<ScreenshotRecord> given) : records(std::move(given)) {
    std::stable_sort(
        records.begin(), records.end(),
        [](const ScreenshotRecord& a, const ScreenshotRecord& b) { return a.date > b.date; });
    if (records.size() > limit)
        records.resize(limit);
}

std::vector<ScreenshotRecord> ScreenshotShelf::add(ScreenshotRecord record) {
    std::erase_if(records, [&](const ScreenshotRecord& kept) { return kept.id == record.id; });
    records.insert(records.begin(), std::move(record));
    std::vector<ScreenshotRecord> pushedOff;
    if (records.size() > limit) {
        pushedOff.assign(std::make_move_iterator(records.begin() + limit),
                         std::make_move_iterator(records.end()));
        records.resize(limit);
    }
    return pushedOff;
}

void ScreenshotShelf::replace(const ScreenshotRecord& record) {
    const auto found =
        std::find_if(records.begin(), records.end(),
                     [&](const ScreenshotRecord& kept) { return kept.id == record.id; });
    if (found != records.end())
        *found = record;
}

std::optional<ScreenshotRecord> ScreenshotShelf::remove(Uuid id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const ScreenshotRecord& kept) { return kept.id == id; });
    if (found == records.end())
        return std::nullopt;
    ScreenshotRecord removed = std::move(*found);
    records.erase(found);
    return removed;
}

std::optional<ScreenshotRecord> ScreenshotShelf::record(Uuid id) const {
    for (const ScreenshotRecord& kept : records)
        if (kept.id == id)
            return kept;
    return std::nullopt;
}

}  // namespace korvane
