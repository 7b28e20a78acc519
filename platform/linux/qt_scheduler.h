#pragma once

// QtMainScheduler: the program's main queue, backed by Qt's event loop. post() is safe from any
// thread and runs the task on the thread that made the scheduler (the main thread), in the order
// posted. after() and every() use precise Qt timers and belong to the main thread, as does
// destroying the Subscription they return (which cancels the timer). Timers follow the steady
// clock and never fire early; delays longer than a Qt timer can hold (about 24 days) are waited
// out in steps. A repeating timer that falls behind skips the ticks it missed rather than firing
// them in a burst. clock() is the real system clock.
//
// The scheduler must outlive every thread that posts to it; the program keeps its main queue for
// the life of the process and closes it at exit. Once closed (or destroyed), a task posted from
// any thread is dropped instead of run, tasks still queued are dropped, its timers stop and new
// ones never fire: a worker that finishes during shutdown posts into nothing.

#include <memory>

#include "core/scheduling/scheduler.h"

class QObject;

namespace korvane::platform {

class QtMainScheduler final : public Scheduler {
public:
    // Must be made on the thread that runs the Qt event loop.
    QtMainScheduler();
    ~QtMainScheduler() override;
    QtMainScheduler(const QtMainScheduler&) = delete;
    QtMainScheduler& operator=(const QtMainScheduler&) = delete;

    // Main thread. Drops every task queued or posted from now on and stops the timers.
    void close();

    void post(std::function<void()> task) override;
    [[nodiscard]] Subscription after(Duration delay, std::function<void()> task) override;
    [[nodiscard]] Subscription every(Duration interval, std::function<void()> task) override;
    const Clock& clock() const override;

private:
    Subscription startTimer(Duration firstDelay, Duration interval, std::function<void()> task);

    struct Gate;
    // The target of queued calls and the parent of the timers, behind a lock that post() takes
    // from any thread; shared, so that a post racing with close() never touches a freed object.
    std::shared_ptr<Gate> gate_;
};

}  // namespace korvane::platform
