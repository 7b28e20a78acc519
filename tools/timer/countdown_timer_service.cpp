#include "tools/timer/countdown_timer_service.h"

#include <cmath>
#include <utility>

#include "core/logger.h"
#include "tools/timer/timer_alerting.h"
#include "tools/timer/timer_storing.h"

namespace korvane {
namespace {

// A finished countdown older than this at launch is no longer shown.
constexpr auto kForgetFinishedAfter = std::chrono::seconds(900);
// The tick anchor sits this far before each whole second of the time left.
constexpr double kTickLead = 0.95;

const Logger& countdownLog() {
    static const Logger logger("app.korvane", "Timer");
    return logger;
}

}  // namespace

CountdownTimerService::CountdownTimerService(TimerStoring& store, TimerAlerting& alerting,
                                             Scheduler& timers, std::function<WallTime()> clock)
    : store_(store),
      alerting_(alerting),
      timers_(timers),
      clock_(std::move(clock)),
      expiry_(timers, clock_) {
    if (auto stored = store_.lastLength())
        lastLength.set(countdownLength(*stored));
    // Each stored recent length is rounded and held in range as a started length is; the list
    // itself is shown as stored, and the next start applies the list's rules to it.
    std::vector<double> restored = store_.recents();
    for (double& recent : restored)
        recent = countdownLength(recent);
    recents.set(std::move(restored));
    restore();
}

CountdownTimerService::~CountdownTimerService() {
    *alive_ = false;
}

void CountdownTimerService::restore() {
    std::optional<Countdown> saved = store_.countdown();
    if (!saved)
        return;
    const WallTime now = clock_();
    if (const auto* running = std::get_if<Countdown::Running>(&saved->phase)) {
        if (running->endsAt <= now) {
            // It ended while the program was not running. It stays running for a moment, so
            // that the deadline (0.5 s from now, once the island has installed its hook) finishes
            // it as any other, chimed when it ended within the last minute, and with the
            // notification whatever the island shows, since nobody was there when it ended. One
            // that ended long ago is announced at once, and then removed.
            if (now - running->endsAt >= kForgetFinishedAfter) {
                const WallTime endedAt = running->endsAt;
                countdownLog().info("A countdown ended while Korvane was not running; announced");
                alerting_.notifyFinished(endedAt, saved->asked);
                store_.setCountdown(std::nullopt);
                return;
            }
            endedWhileAway_ = running->endsAt;
        }
    } else if (const auto* finished = std::get_if<Countdown::Finished>(&saved->phase)) {
        if (now - finished->endedAt >= kForgetFinishedAfter) {
            store_.setCountdown(std::nullopt);
            return;
        }
    }
    countdown.set(std::move(saved));
    persist();
}

void CountdownTimerService::start(double seconds) {
    const double length = countdownLength(seconds);
    lastLength.set(length);
    store_.setLastLength(length);
    recents.set(addingTimerRecent(length, recents.get()));
    store_.setRecents(recents.get());
    countdown.set(Countdown{length, length, Countdown::Running{clock_() + wallSeconds(length)}});
    countdownLog().info("Countdown of {} s started", length);
    stopRinging();
    alerting_.clearDelivered();
    persist();
    alerting_.prepare();
}

void CountdownTimerService::add(double seconds) {
    finishIfDue(clock_());
    if (!countdown.get())
        return;
    countdown.set(countdown.get()->extended(seconds, clock_()));
    stopRinging();
    alerting_.clearDelivered();
    persist();
}

void CountdownTimerService::toggle() {
    finishIfDue(clock_());
    switch (standing()) {
        case TimerStanding::off:
            return start(lastLength.get());
        case TimerStanding::running:
            return pause();
        case TimerStanding::paused:
            return resume();
        case TimerStanding::finished:
            return cancel();
    }
}

void CountdownTimerService::pause() {
    finishIfDue(clock_());
    if (standing() != TimerStanding::running)
        return;
    countdown.set(countdown.get()->paused(clock_()));
    persist();
}

void CountdownTimerService::resume() {
    const auto* paused =
        countdown.get() ? std::get_if<Countdown::Paused>(&countdown.get()->phase) : nullptr;
    if (!paused)
        return;
    Countdown running = *countdown.get();
    running.phase = Countdown::Running{clock_() + wallSeconds(paused->remaining)};
    countdown.set(std::move(running));
    persist();
}

void CountdownTimerService::cancel() {
    countdown.set(std::nullopt);
    stopRinging();
    alerting_.clearDelivered();
    persist();
}

void CountdownTimerService::persist() {
    store_.setCountdown(countdown.get());
    std::optional<WallTime> end;
    if (countdown.get())
        if (const auto* running = std::get_if<Countdown::Running>(&countdown.get()->phase))
            end = running->endsAt;
    expiry_.schedule(end, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock())
            finishIfDue(clock_());
    });
    updateTickAnchor();
}

void CountdownTimerService::updateTickAnchor() {
    const auto* running =
        countdown.get() ? std::get_if<Countdown::Running>(&countdown.get()->phase) : nullptr;
    if (!running) {
        tickAnchor.set(std::nullopt);
        return;
    }
    const double left = std::chrono::duration<double>(running->endsAt - clock_()).count();
    tickAnchor.set(running->endsAt - wallSeconds(std::ceil(std::max(left, 0.0)) + kTickLead));
}

bool CountdownTimerService::finishIfDue(WallTime now) {
    const auto* running =
        countdown.get() ? std::get_if<Countdown::Running>(&countdown.get()->phase) : nullptr;
    if (!running || now < running->endsAt)
        return false;
    const WallTime endedAt = running->endsAt;
    Countdown finished = *countdown.get();
    finished.phase = Countdown::Finished{endedAt};
    const double asked = finished.asked;
    countdown.set(std::move(finished));
    persist();
    const bool stale = isStaleFinish(endedAt, now);
    countdownLog().info("Countdown ended{}", stale ? ", noticed late" : "");
    if (!stale)
        startRinging();
    bool notify = true;
    const bool endedWhileAway = endedWhileAway_ == endedAt;
    endedWhileAway_.reset();
    if (onFinished) {
        const bool handled = onFinished(stale);
        notify = endedWhileAway || stale || !handled || alerting_.isScreenAway();
    }
    if (notify)
        alerting_.notifyFinished(endedAt, asked);
    return true;
}

void CountdownTimerService::startRinging() {
    chimes_.reset();
    isRinging.set(true);
    alerting_.chime();
    chimeAgain(1);
}

void CountdownTimerService::chimeAgain(int chimed) {
    // Each wait is its own timer, so that stopping drops the one pending and nothing more runs.
    chimes_ = timers_.after(kChimeInterval, [this, chimed, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock())
            return;
        if (chimed == kChimes) {
            chimes_ = Subscription();
            isRinging.set(false);
            return;
        }
        alerting_.chime();
        chimeAgain(chimed + 1);
    });
}

void CountdownTimerService::stopRinging() {
    if (!isRinging.get() && !chimes_.active())
        return;
    chimes_.reset();
    isRinging.set(false);
}

void CountdownTimerService::removeDeliveredNotification() {
    alerting_.clearDelivered();
}

bool CountdownTimerService::isScreenLocked() {
    return alerting_.isScreenAway();
}

double CountdownTimerService::remaining() const {
    return countdown.get() ? countdown.get()->remaining(clock_()) : 0;
}

double CountdownTimerService::fractionRemaining() const {
    return countdown.get() ? countdown.get()->fractionRemaining(clock_()) : 0;
}

}  // namespace korvane
