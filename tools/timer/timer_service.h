#pragma once

// TimerService: the one island timer: a countdown that rings when it ends, remembered across
// launches. When a running countdown ends it asks the island to show it (`onFinished`) and posts
// its own system notification ("korvane-island-timer") when the island does not, the finish is
// stale or the screen is locked. The small-services subsystem provides the implementation;
// callers take the service by reference, so tests use the sim in testing/.
//
// Main thread: called there; `onFinished` runs there.

#include <functional>
#include <optional>

#include "core/observable.h"
#include "tools/timer/countdown.h"

namespace korvane {

class TimerService {
public:
    virtual ~TimerService() = default;

    // The countdown, if any; settable (the island clears it to stop the timer).
    Observable<std::optional<Countdown>> countdown;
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
    // Stops the ringing or chime, if any.
    virtual void stopRinging() = 0;
    // Saves the countdown and re-arms the end timer of a running one.
    virtual void persist() = 0;
    // Withdraws the timer's system notification ("korvane-island-timer") once delivered, so a
    // stopped timer leaves no banner behind; nothing when none was delivered.
    virtual void removeDeliveredNotification() = 0;
    // Whether the screen is locked, asleep or showing the screen saver.
    virtual bool isScreenLocked() = 0;
};

}  // namespace korvane
