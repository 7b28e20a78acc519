#pragma once

// IslandTimerLengths: the chips of the Timer page's "Quick Start" card: two rows of the preset
// lengths (1, 3, 5 and 10 minutes; 15, 25 and 45 minutes and an hour) and, when there are any, a
// row of the recent custom lengths, newest first, at most four. A chip is current while a
// countdown of exactly its asked length exists (running, paused or finished). Plain values, any
// thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/timer/countdown.h"

namespace korvane {

struct IslandTimerChip {
    double seconds = 0;
    // Whole hours or minutes in unit words ("5 min"), else a clock text ("1:30").
    std::string label;
    // "Recently Used" for a recent chip, the full duration text for a preset.
    std::string help;
    bool recent = false;
    bool current = false;

    bool operator==(const IslandTimerChip&) const = default;
};

// The rows of chips, top to bottom, for `countdown` and the service's `recents`.
std::vector<std::vector<IslandTimerChip>> islandTimerChipRows(
    const std::optional<Countdown>& countdown, const std::vector<double>& recents,
    std::string_view locale);

}  // namespace korvane
