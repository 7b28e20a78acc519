#include "platform/linux/continuous_timers_timerfd.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "core/logger.h"

namespace korvane::platform {

namespace {

const Logger& continuousTimersTimerfdLogger() {
    static const Logger logger("app.korvane", "Timers");
    return logger;
}

// One timer: its timerfd and the notifier that watches it. The notifier's connection keeps the
// state alive; the Subscription only observes it, so a timer gone with its scheduler is not
// touched. The descriptor is closed with the state, after the notifier let go of it.
struct TimerState {
    ~TimerState() {
        if (fd >= 0)
            ::close(fd);
    }

    int fd = -1;
    QPointer<QSocketNotifier> notifier;
    bool repeats = false;
    std::function<void()> task;
    bool finished = false;
};

timespec timespecOf(Duration duration) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
    return {static_cast<time_t>(whole.count()),
            static_cast<long>(std::chrono::nanoseconds(duration - whole).count())};
}

void finish(TimerState& state) {
    if (state.finished)
        return;
    state.finished = true;
    if (state.notifier) {
        state.notifier->setEnabled(false);
        // Later, not now: this may run inside the notifier's own signal.
        state.notifier->deleteLater();
    }
}

void fire(const std::shared_ptr<TimerState>& state) {
    if (state->finished)
        return;
    // The number of expirations since the last read; a repeating timer that fell behind (the
    // computer slept through several intervals) fires once for all of them.
    std::uint64_t expirations = 0;
    if (::read(state->fd, &expirations, sizeof expirations) != sizeof expirations ||
        expirations == 0)
        return;  // woken without an expiry (EAGAIN)
    if (!state->repeats)
        finish(*state);
    state->task();  // may cancel this very timer
}

}  // namespace

ContinuousTimersTimerfd::ContinuousTimersTimerfd(Scheduler& mainQueue)
    : mainQueue_(mainQueue), context_(std::make_unique<QObject>()) {}

ContinuousTimersTimerfd::~ContinuousTimersTimerfd() = default;

void ContinuousTimersTimerfd::post(std::function<void()> task) {
    mainQueue_.post(std::move(task));
}

Subscription ContinuousTimersTimerfd::after(Duration delay, std::function<void()> task) {
    return startTimer(delay, Duration::zero(), std::move(task));
}

Subscription ContinuousTimersTimerfd::every(Duration interval, std::function<void()> task) {
    // A zero interval would spin the event loop; a millisecond is the main queue's smallest step.
    const Duration step = std::max<Duration>(interval, std::chrono::milliseconds(1));
    return startTimer(step, step, std::move(task));
}

const Clock& ContinuousTimersTimerfd::clock() const {
    return mainQueue_.clock();
}

Subscription ContinuousTimersTimerfd::startTimer(Duration firstDelay, Duration interval,
                                                 std::function<void()> task) {
    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        continuousTimersTimerfdLogger().error(
            "a continuous timer could not be made ({}); it follows the steady clock",
            std::strerror(errno));
        return interval == Duration::zero() ? mainQueue_.after(firstDelay, std::move(task))
                                            : mainQueue_.every(interval, std::move(task));
    }
    auto state = std::make_shared<TimerState>();
    state->fd = fd;
    state->repeats = interval != Duration::zero();
    state->task = std::move(task);

    // An all-zero first expiry would disarm the timer: a due timer waits a nanosecond.
    itimerspec spec{};
    spec.it_value = timespecOf(std::max<Duration>(firstDelay, std::chrono::nanoseconds(1)));
    spec.it_interval = timespecOf(interval);
    if (::timerfd_settime(fd, 0, &spec, nullptr) != 0) {
        continuousTimersTimerfdLogger().error(
            "a continuous timer could not be set ({}); it follows the steady clock",
            std::strerror(errno));
        return state->repeats ? mainQueue_.every(interval, std::move(state->task))
                              : mainQueue_.after(firstDelay, std::move(state->task));
    }

    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, context_.get());
    state->notifier = notifier;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [state] { fire(state); });

    std::weak_ptr<TimerState> weak = state;
    return Subscription([weak] {
        if (auto alive = weak.lock())
            finish(*alive);
    });
}

}  // namespace korvane::platform
