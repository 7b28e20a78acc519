#pragma once

// ManualScheduler: a main queue and clock for tests. Nothing runs until the test calls
// runPending() or advanceBy(); advanceBy() moves virtual time forward, firing each due timer at its
// own deadline in order, so callbacks see the time they were meant for. post() is thread-safe, so
// work on real threads can report back; timers are for the test's thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/scheduling/scheduler.h"

namespace korvane {

class ManualScheduler final : public Scheduler, public Clock {
public:
    // Virtual wall time starts at `start` (default 2026-01-01 00:00:00 UTC); monotonic time at zero.
    explicit ManualScheduler(WallTime start = defaultStart());

    void post(std::function<void()> task) override;
    Subscription after(Duration delay, std::function<void()> task) override;
    Subscription every(Duration interval, std::function<void()> task) override;
    const Clock& clock() const override { return *this; }

    WallTime now() const override;
    MonotonicTime monotonicNow() const override;

    // Runs posted tasks, including those they post, until none is left. Returns how many ran.
    std::size_t runPending();
    // Moves virtual time forward by `delta`, running posted tasks and every timer that falls due.
    void advanceBy(Duration delta);
    // Number of timers still scheduled.
    std::size_t pendingTimerCount() const;

    static WallTime defaultStart();

private:
    struct TimerEntry {
        Duration interval{};  // zero for one-shot timers
        std::shared_ptr<std::function<void()>> task;
    };
    using TimerKey = std::pair<Duration, std::uint64_t>;  // deadline, then order of creation

    Subscription addTimer(Duration deadline, Duration interval, std::function<void()> task);

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::map<TimerKey, TimerEntry> timers_;
    std::map<std::uint64_t, TimerKey> timerKeys_;  // timer id -> current key
    std::uint64_t nextTimerId_ = 0;
    std::uint64_t nextOrder_ = 0;
    WallTime wallStart_;
    Duration elapsed_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ManualExecutor: a serial executor for tests; posted work runs only when the test drains it.
class ManualExecutor final : public Executor {
public:
    void post(std::function<void()> task) override;
    // Runs queued tasks, including those they queue, until none is left. Returns how many ran.
    std::size_t runAll();
    std::size_t queuedCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace korvane
