#pragma once

// CountingScheduler: a manual main queue for benchmarks that counts every timer that fires, so a
// benchmark can tell how often an idle service wakes the program up. With `records` on it also keeps
// each timer it was asked for (whether it repeats, its interval or delay, and its firings) and the
// time of every firing, so that a benchmark can tell which timers the wake-ups came from; off, it
// allocates nothing of its own, for the benchmarks that count allocations.

#include <functional>
#include <memory>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/scheduler.h"

namespace korvane::bench {

class CountingScheduler final : public Scheduler {
public:
    struct Timer {
        bool repeats = false;
        Duration interval{};  // a one-shot timer's delay
        long wakeUps = 0;
    };
    struct WakeUp {
        std::shared_ptr<const Timer> timer;
        WallTime at;
    };

    void post(std::function<void()> task) override { queue.post(std::move(task)); }
    Subscription after(Duration delay, std::function<void()> task) override {
        return queue.after(delay, counted(false, delay, std::move(task)));
    }
    Subscription every(Duration interval, std::function<void()> task) override {
        return queue.every(interval, counted(true, interval, std::move(task)));
    }
    const Clock& clock() const override { return queue.clock(); }

    ManualScheduler queue;
    long wakeUps = 0;
    bool records = false;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<WakeUp> log;

private:
    std::function<void()> counted(bool repeats, Duration interval, std::function<void()> task) {
        if (!records)
            return [this, task = std::move(task)] {
                ++wakeUps;
                task();
            };
        auto timer = std::make_shared<Timer>(Timer{repeats, interval, 0});
        timers.push_back(timer);
        return [this, timer, task = std::move(task)] {
            ++wakeUps;
            ++timer->wakeUps;
            log.push_back({timer, queue.now()});
            task();
        };
    }
};

}  // namespace korvane::bench
