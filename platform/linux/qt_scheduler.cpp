#include "platform/linux/qt_scheduler.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>

namespace korvane::platform {

struct QtMainScheduler::Gate {
    std::mutex lock;
    // None once closed.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
};

namespace {

using std::chrono::milliseconds;

// One timer's state, shared by the QTimer's connection (which keeps it alive) and the
// Subscription (which only observes it, so that a timer gone with the scheduler is not touched).
struct TimerState {
    QPointer<QTimer> timer;
    MonotonicTime deadline;
    Duration interval{};  // zero for one-shot timers
    std::function<void()> task;
    bool finished = false;
};

// Qt timers take whole milliseconds in an int. Round up so that a timer never fires before its
// deadline, and cap long waits; fire() re-arms until the real deadline is reached.
int timerMilliseconds(Duration remaining) {
    if (remaining <= Duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<milliseconds>(remaining).count();
    return static_cast<int>(std::min<milliseconds::rep>(ms, std::numeric_limits<int>::max()));
}

void arm(TimerState& state) {
    state.timer->start(timerMilliseconds(state.deadline - std::chrono::steady_clock::now()));
}

void finish(TimerState& state) {
    if (state.finished)
        return;
    state.finished = true;
    if (state.timer) {
        state.timer->stop();
        // Later, not now: this may run inside the timer's own timeout signal.
        state.timer->deleteLater();
    }
}

void fire(const std::shared_ptr<TimerState>& state) {
    if (state->finished)
        return;
    auto now = std::chrono::steady_clock::now();
    if (now < state->deadline) {
        arm(*state);  // a capped long wait, or Qt's millisecond rounding woke us a little early
        return;
    }
    state->task();  // may cancel this very timer
    if (state->finished)
        return;
    if (state->interval == Duration::zero()) {
        finish(*state);
        return;
    }
    state->deadline += state->interval;
    now = std::chrono::steady_clock::now();
    if (state->deadline <= now) {
        const auto missed = (now - state->deadline) / state->interval + 1;
        state->deadline += missed * state->interval;
    }
    arm(*state);
}

}  // namespace

QtMainScheduler::QtMainScheduler() : gate_(std::make_shared<Gate>()) {}

QtMainScheduler::~QtMainScheduler() {
    close();
}

void QtMainScheduler::close() {
    std::unique_ptr<QObject> context;
    {
        std::lock_guard guard(gate_->lock);
        context = std::move(gate_->context);
    }
    // Outside the lock: the queued tasks and timers it drops may post in their destructors.
    context.reset();
}

void QtMainScheduler::post(std::function<void()> task) {
    std::unique_lock guard(gate_->lock);
    if (!gate_->context) {
        guard.unlock();
        return;  // closed: the task is dropped, and destroyed outside the lock
    }
    QMetaObject::invokeMethod(
        gate_->context.get(), [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

Subscription QtMainScheduler::after(Duration delay, std::function<void()> task) {
    return startTimer(std::max(delay, Duration::zero()), Duration::zero(), std::move(task));
}

Subscription QtMainScheduler::every(Duration interval, std::function<void()> task) {
    // A zero interval would spin the event loop; the smallest step Qt can time is a millisecond.
    const Duration step = std::max<Duration>(interval, milliseconds(1));
    return startTimer(step, step, std::move(task));
}

const Clock& QtMainScheduler::clock() const {
    return systemClock();
}

Subscription QtMainScheduler::startTimer(Duration firstDelay, Duration interval,
                                         std::function<void()> task) {
    auto state = std::make_shared<TimerState>();
    state->deadline = std::chrono::steady_clock::now() + firstDelay;
    state->interval = interval;
    state->task = std::move(task);
    QObject* context = gate_->context.get();  // the main thread's own: close() is too
    if (!context)
        return Subscription();
    auto* timer = new QTimer(context);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    state->timer = timer;
    QObject::connect(timer, &QTimer::timeout, timer, [state] { fire(state); });
    arm(*state);

    std::weak_ptr<TimerState> weak = state;
    return Subscription([weak] {
        if (auto alive = weak.lock())
            finish(*alive);
    });
}

}  // namespace korvane::platform
