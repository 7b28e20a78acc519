#pragma once

// SecondTicks: a tick on every whole second counted from an anchor time (the moment a stopwatch or
// a countdown last started), so that a shown "0:42" turns over exactly when the time it counts
// does. follow() ticks once at once, then at the next whole second after the anchor and every
// second from there; with no anchor it ticks once and stays still. Main thread.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

class SecondTicks {
public:
    explicit SecondTicks(Scheduler& scheduler) : scheduler_(scheduler) {}

    void follow(std::optional<WallTime> anchor, std::function<void()> tick);

private:
    Scheduler& scheduler_;
    std::function<void()> tick_;
    Subscription first_;
    Subscription every_;
};

}  // namespace korvane
