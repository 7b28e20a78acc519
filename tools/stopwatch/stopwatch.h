#pragma once

// Stopwatch: the stopwatch's state: seconds banked from earlier runs and the start of the running
// lap, if it runs. Plain value, any thread.

#include <optional>

#include "core/clock.h"

namespace korvane {

struct Stopwatch {
    enum class Standing { off, paused, running };

    double banked = 0;                  // seconds kept from earlier runs
    std::optional<WallTime> startedAt;  // the running lap's start; none while stopped

    bool operator==(const Stopwatch&) const = default;

    // Running while a lap is started; paused when stopped with time banked; else off.
    Standing standing() const;
    // Seconds shown at `now`: the banked time plus the running lap (never negative).
    double elapsed(WallTime now) const;
    // Started or stopped at `now`: a running stopwatch banks its lap (never less than nothing) and
    // stops; a stopped one starts a lap.
    Stopwatch toggled(WallTime now) const;
};

}  // namespace korvane
