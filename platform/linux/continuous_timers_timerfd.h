#pragma once

// ContinuousTimersTimerfd: the main queue's timers on a continuous clock, one that keeps counting
// while the computer sleeps (CLOCK_BOOTTIME). Each timer is a timerfd on that clock watched from
// Qt's event loop, so a timer that fell due during sleep fires as soon as the computer wakes,
// where the main queue's own timers (steady clock) would wait for the sleep's length again.
// post() and clock() are the main queue's. Timers never fire early; a repeating timer that fell
// behind fires once and skips the ticks it missed. Should the kernel refuse a timerfd, the timer
// falls back to the main queue's own timer (and says so in the log).
//
// Made, used and destroyed on the main thread, which runs the Qt event loop; destroying it stops
// its timers. The main queue must outlive it.

#include <memory>

#include "core/scheduling/scheduler.h"

class QObject;

namespace korvane::platform {

class ContinuousTimersTimerfd final : public Scheduler {
public:
    explicit ContinuousTimersTimerfd(Scheduler& mainQueue);
    ~ContinuousTimersTimerfd() override;
    ContinuousTimersTimerfd(const ContinuousTimersTimerfd&) = delete;
    ContinuousTimersTimerfd& operator=(const ContinuousTimersTimerfd&) = delete;

    void post(std::function<void()> task) override;
    [[nodiscard]] Subscription after(Duration delay, std::function<void()> task) override;
    [[nodiscard]] Subscription every(Duration interval, std::function<void()> task) override;
    const Clock& clock() const override;

private:
    Subscription startTimer(Duration firstDelay, Duration interval, std::function<void()> task);

    Scheduler& mainQueue_;
    // Parent of the timers' socket notifiers.
    std::unique_ptr<QObject> context_;
};

}  // namespace korvane::platform
