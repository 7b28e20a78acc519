#pragma once

// QtQueueOnTestClock: a main queue for tests that run Qt's event loop for real (a WebEngine page,
// windows on an X server) while the time limits of the code under test follow a clock the test
// moves. post() runs its task on Qt's event loop, as the program's main queue does; after() and
// every() fire only as advanceBy() moves the clock past them. So a limit ends a wait only when
// the test says, never because a loaded machine answered late. Made and used on the thread that
// runs the event loop; post() is safe from any thread. Test code only.

#include <functional>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/scheduler.h"
#include "platform/linux/qt_scheduler.h"

namespace korvane::platform::testing {

class QtQueueOnTestClock final : public Scheduler {
public:
    void post(std::function<void()> task) override { queue_.post(std::move(task)); }
    [[nodiscard]] Subscription after(Duration delay, std::function<void()> task) override {
        return clock_.after(delay, std::move(task));
    }
    [[nodiscard]] Subscription every(Duration interval, std::function<void()> task) override {
        return clock_.every(interval, std::move(task));
    }
    const Clock& clock() const override { return clock_; }

    // Moves the clock forward by `delta`, running every timer that falls due, in order.
    void advanceBy(Duration delta) { clock_.advanceBy(delta); }
    // Timers still waiting for the clock.
    std::size_t pendingTimerCount() const { return clock_.pendingTimerCount(); }

private:
    QtMainScheduler queue_;
    ManualScheduler clock_;
};

}  // namespace korvane::platform::testing
