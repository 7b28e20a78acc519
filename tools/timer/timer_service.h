#pragma once

// TimerService: the one island timer: a countdown that rings when it ends, remembered across
// launches. When a running countdown ends it asks the island to show it (`onFinished`) and posts
// its own system notification ("korvane-island-timer") when the island does not, the finish is
// stale or the screen is away. The program's form is CountdownTimerService
// (countdown_timer_service.h); callers take the service by reference, so tests use the sim in
// testing/.
//
// Main thread: called there; `onFinished` runs there.

#include <functional>
#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "tools/timer/countdown.h"

namespace korvane {

class TimerService {
public:
    virtual ~TimerService() = default;

    // The countdown, if any; settable (the island clears it to stop the timer).
    Observable<std::optional<Countdown>> countdown;
    // The length of the last countdown started (300 s when none was).
    Observable<double> lastLength{300};
    // Recent custom lengths, newest first (addingTimerRecent).
    Observable<std::vector<double>> recents;
    // True from a fresh finish's first chime until the chimes end or are stopped.
    Observable<bool> isRinging{false};
    // While a countdown runs, the moment from which views redraw once a second, so that each new
    // whole second shows 0.05 s after the time left passes it; none otherwise.
    Observable<std::optional<WallTime>> tickAnchor;
    // Told whether the finish is stale; answers whether the island showed it.
    std::function<bool(bool stale)> onFinished;

    TimerStanding standing() const { return timerStanding(countdown.get()); }

    // Starts a countdown of countdownLength(seconds), remembers it as the last length and among
    // the recent ones, stops ringing and schedules the end.
    virtual void start(double seconds) = 0;
    // Adds seconds to the countdown (nothing without one), stops ringing, removes the delivered
    // notification, saves and re-arms the end.
    virtual void add(double seconds) = 0;
    // Off: starts the last length; running: pauses; paused: resumes; finished: stops and clears.
    virtual void toggle() = 0;
    // A running countdown pauses; a paused one runs on; anything else is left alone.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Clears the countdown, stops ringing and withdraws the notification.
    virtual void cancel() = 0;
    // Stops the ringing or chime, if any.
    virtual void stopRinging() = 0;
    // Saves the countdown and re-arms the end timer of a running one.
    virtual void persist() = 0;
    // Withdraws the timer's system notification ("korvane-island-timer") once delivered, so a
    // stopped timer leaves no banner behind; nothing when none was delivered.
    virtual void removeDeliveredNotification() = 0;
    // Whether the screen is locked, asleep or showing the screen saver.
    virtual bool isScreenLocked() = 0;
    // Seconds left now (0 without a countdown) and their share of the length (0...1).
    virtual double remaining() const = 0;
    virtual double fractionRemaining() const = 0;
};

}  // namespace korvane
