#pragma once

// CountingScheduler: a manual main queue for benchmarks that counts every timer that fires, so a
// benchmark can tell how often an idle service wakes the program up.

#include <functional>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/scheduler.h"

namespace korvane::bench {

class CountingScheduler final : public Scheduler {
public:
    void post(std::function<void()> task) override { queue.post(std::move(task)); }
    Subscription after(Duration delay, std::function<void()> task) override {
        return queue.after(delay, [this, task = std::move(task)] {
            ++wakeUps;
            task();
        });
    }
    Subscription every(Duration interval, std::function<void()> task) override {
        return queue.every(interval, [this, task = std::move(task)] {
            ++wakeUps;
            task();
        });
    }
    const Clock& clock() const override { return queue.clock(); }

    ManualScheduler queue;
    long wakeUps = 0;
};

}  // namespace korvane::bench
