#pragma once

// Stopwatch: the stopwatch's state: seconds banked from earlier runs and the start of the running
// stretch, if it runs, on the stopwatch's monotonic tick (seconds from an origin of its own, which
// a change of the wall clock does not move). Plain value, any thread.

#include <optional>

namespace korvane {

struct Stopwatch {
    enum class Standing { off, paused, running };

    double banked = 0;                // seconds kept from earlier runs
    std::optional<double> startedAt;  // the running stretch's tick; none while stopped

    bool operator==(const Stopwatch&) const = default;

    // Running while a lap is started; paused when stopped with time banked; else off.
    Standing standing() const;
    // Seconds shown at tick `now`: the banked time plus the running stretch (never negative).
    double elapsed(double now) const;
    // Started or stopped at tick `now`: a running stopwatch banks its stretch (never less than
    // nothing, nor a difference that is not a number) and stops; a stopped one starts a stretch.
    Stopwatch toggled(double now) const;
};

}  // namespace korvane
