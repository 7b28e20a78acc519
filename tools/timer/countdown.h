#pragma once

// Countdown and TimerStanding: the island timer's countdown (the length asked for, the length it
// runs, and whether it runs, is paused or has finished) and the standing the island reads from
// it. Plain values, any thread.

#include <optional>
#include <variant>

#include "core/clock.h"

namespace korvane {

struct Countdown {
    struct Running {
        WallTime endsAt;
        bool operator==(const Running&) const = default;
    };
    struct Paused {
        double remaining = 0;  // seconds
        bool operator==(const Paused&) const = default;
    };
    struct Finished {
        WallTime endedAt;
        bool operator==(const Finished&) const = default;
    };

    double asked = 0;   // seconds the user asked for
    double length = 0;  // seconds it runs, with time added
    std::variant<Running, Paused, Finished> phase;

    bool operator==(const Countdown&) const = default;
};

enum class TimerStanding { off, running, paused, finished };

// Off without a countdown, else its phase.
TimerStanding timerStanding(const std::optional<Countdown>& countdown);

// The length a countdown started with `seconds` runs: rounded to whole seconds and held in
// 1...86399; a length that is not a number gives 1.
double countdownLength(double seconds);

// Whether the end of a countdown that was due at `deadline` and noticed at `noticed` is stale:
// noticed more than 60 s late (after sleep, say), too late to announce in the island.
bool isStaleFinish(WallTime deadline, WallTime noticed);

}  // namespace korvane
