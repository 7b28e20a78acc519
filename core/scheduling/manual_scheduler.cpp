#include "core/scheduling/manual_scheduler.h"

#include <chrono>

namespace korvane {

WallTime ManualScheduler::defaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

ManualScheduler::ManualScheduler(WallTime start) : wallStart_(start) {}

void ManualScheduler::post(std::function<void()> task) {
    std::lock_guard guard(mutex_);
    posted_.push_back(std::move(task));
}

Subscription ManualScheduler::after(Duration delay, std::function<void()> task) {
    return addTimer(elapsed_ + std::max(delay, Duration::zero()), Duration::zero(), std::move(task));
}

Subscription ManualScheduler::every(Duration interval, std::function<void()> task) {
    // A zero interval would fire forever within one instant; treat it as the smallest step.
    const Duration step = std::max(interval, Duration(1));
    return addTimer(elapsed_ + step, step, std::move(task));
}

Subscription ManualScheduler::addTimer(Duration deadline, Duration interval,
                                       std::function<void()> task) {
    std::lock_guard guard(mutex_);
    const auto id = nextTimerId_++;
    const TimerKey key{deadline, nextOrder_++};
    timers_.emplace(key, TimerEntry{interval, std::make_shared<std::function<void()>>(std::move(task))});
    timerKeys_.emplace(id, key);
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.expired()) return;
        std::lock_guard guard(mutex_);
        if (auto found = timerKeys_.find(id); found != timerKeys_.end()) {
            timers_.erase(found->second);
            timerKeys_.erase(found);
        }
    });
}

WallTime ManualScheduler::now() const {
    std::lock_guard guard(mutex_);
    return wallStart_ + std::chrono::duration_cast<WallTime::duration>(elapsed_);
}

MonotonicTime ManualScheduler::monotonicNow() const {
    std::lock_guard guard(mutex_);
    return MonotonicTime(elapsed_);
}

std::size_t ManualScheduler::runPending() {
    std::size_t count = 0;
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard guard(mutex_);
            batch.swap(posted_);
        }
        if (batch.empty()) return count;
        for (auto& task : batch) {
            task();
            ++count;
        }
    }
}

void ManualScheduler::advanceBy(Duration delta) {
    runPending();
    const Duration target = elapsed_ + std::max(delta, Duration::zero());
    for (;;) {
        std::shared_ptr<std::function<void()>> task;
        {
            std::lock_guard guard(mutex_);
            if (timers_.empty() || timers_.begin()->first.first > target) break;
            auto node = timers_.extract(timers_.begin());
            elapsed_ = node.key().first;
            TimerEntry entry = std::move(node.mapped());
            task = entry.task;
            // Find the timer's id to keep or drop its key.
            for (auto it = timerKeys_.begin(); it != timerKeys_.end(); ++it) {
                if (it->second != node.key()) continue;
                if (entry.interval > Duration::zero()) {
                    const TimerKey next{elapsed_ + entry.interval, nextOrder_++};
                    it->second = next;
                    timers_.emplace(next, std::move(entry));
                } else {
                    timerKeys_.erase(it);
                }
                break;
            }
        }
        (*task)();
        runPending();
    }
    {
        std::lock_guard guard(mutex_);
        elapsed_ = target;
    }
    runPending();
}

std::size_t ManualScheduler::pendingTimerCount() const {
    std::lock_guard guard(mutex_);
    return timers_.size();
}

void ManualExecutor::post(std::function<void()> task) {
    std::lock_guard guard(mutex_);
    queue_.push_back(std::move(task));
}

std::size_t ManualExecutor::runAll() {
    std::size_t count = 0;
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard guard(mutex_);
            batch.swap(queue_);
        }
        if (batch.empty()) return count;
        for (auto& task : batch) {
            task();
            ++count;
        }
    }
}

std::size_t ManualExecutor::queuedCount() const {
    std::lock_guard guard(mutex_);
    return queue_.size();
}

}  // namespace korvane
