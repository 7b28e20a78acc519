#pragma once

// When the meeting nudge service next has a countdown to start: the earliest meeting start less
// the countdown's lead that lies strictly after now. The service sets its one wake-up to it. Pure
// function, any thread.

#include <optional>
#include <vector>

#include "core/time/clock.h"

namespace korvane {

// The earliest `start - lead` of `starts` later than `now`, or none. `lead` is in seconds (the
// setting calendarCountdownSeconds); one that is not a finite number counts as 0, and one beyond
// a year either way as a year, so that no stored value can overflow the clock.
std::optional<WallTime> nextCountdownStart(const std::vector<WallTime>& starts, double lead,
                                           WallTime now);

}  // namespace korvane
