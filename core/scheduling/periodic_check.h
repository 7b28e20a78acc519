#pragma once

// PeriodicCheck: a check that runs once when started and then every `interval` on a scheduler
// (the main queue), until the PeriodicCheck is destroyed. Services that look at something at
// launch and then again at a fixed pace start one. A second start() does nothing. Belongs to the
// scheduler's thread.

#include <functional>

#include "core/scheduling/scheduler.h"

namespace korvane {

class PeriodicCheck {
public:
    PeriodicCheck(Scheduler& scheduler, Duration interval, std::function<void()> check)
        : scheduler_(scheduler), interval_(interval), check_(std::move(check)) {}

    // Runs the check now and arms the repeating one; false (and nothing done) when already
    // started.
    bool start() {
        if (timer_.active())
            return false;
        timer_ = scheduler_.every(interval_, [this] { check_(); });
        check_();
        return true;
    }
    bool started() const { return timer_.active(); }

private:
    Scheduler& scheduler_;
    Duration interval_;
    std::function<void()> check_;
    Subscription timer_;
};

}  // namespace korvane
