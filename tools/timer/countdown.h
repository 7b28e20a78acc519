#pragma once

// Countdown and TimerStanding: the island timer's countdown (the length asked for, the length it
// runs, and whether it runs, is paused or has finished) and the standing the island reads from
// it. Plain values, any thread.

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/time/clock.h"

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

    // Running: paused with the time left at `moment` (not below 0); paused or finished: unchanged.
    Countdown paused(WallTime moment) const;
    // With `seconds` added: a positive amount is cut so that the time left stays within 86,399 s,
    // a negative one is taken off in full. Running moves its end, paused changes its remaining
    // time, and both change `length` by as much; finished runs again from `moment` for the
    // seconds given (cut to 86,399), its new length. `asked` never changes.
    Countdown extended(double seconds, WallTime moment) const;
    // The time left at `moment` (running: to its end, not below 0; paused: the remaining time;
    // finished: 0).
    double remaining(WallTime moment) const;
    // remaining(moment) / length, held in 0...1; 0 when `length` is not positive.
    double fractionRemaining(WallTime moment) const;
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

// The preset lengths the timer page offers (1, 3, 5, 10, 15, 25, 45 and 60 minutes), in seconds,
// in the order it shows them; they never enter the recent lengths.
inline constexpr std::array<double, 8> kTimerPresetLengths = {60,  180,  300,  600,
                                                              900, 1500, 2700, 3600};

// The timer page's recent custom lengths after `length` was started: a preset length (1, 3, 5,
// 10, 15, 25, 45 or 60 minutes) leaves them unchanged; any other goes first, without its earlier
// copy, and the list keeps its first 4.
std::vector<double> addingTimerRecent(double length, const std::vector<double>& recents);

// Seconds as a wall-clock interval.
WallTime::duration wallSeconds(double seconds);

}  // namespace korvane
