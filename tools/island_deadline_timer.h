#pragma once

// IslandDeadlineTimer: runs an action once when a deadline on its owner's clock is reached. The
// keep-awake, keyboard-lock, countdown and reminder services each own one. It waits on the main
// scheduler at least 0.5 s, and when the scheduler's timer fires before the owner's clock has
// reached the deadline (the two clocks may differ) it re-arms for the rest instead of acting early.
// Main thread only. Dropping it cancels what is pending.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

class IslandDeadlineTimer {
public:
    using ClockFunction = std::function<WallTime()>;

    // A timer with nothing scheduled; `clock` gives the owner's current time.
    IslandDeadlineTimer(Scheduler& scheduler, ClockFunction clock);

    // Replaces whatever was pending; an absent deadline only cancels. A deadline already past
    // fires after 0.5 s.
    void schedule(std::optional<WallTime> deadline, std::function<void()> action);

    // Whether a scheduler timer is waiting.
    bool isPending() const { return timer_.active(); }

private:
    void arm(WallTime deadline, std::function<void()> action);
    void fire(WallTime deadline, std::function<void()> action);

    Scheduler& scheduler_;
    ClockFunction clock_;
    Subscription timer_;
};

}  // namespace korvane
