#pragma once

// TimerAlerting: how the island timer reaches the user beyond the island: the chime, the finish
// notification ("korvane-island-timer", replaced by a newer one and withdrawn when the timer
// stops), the notification permission and whether the user can be looking at the island at all.
// Main thread.

#include "core/time/clock.h"

namespace korvane {

class TimerAlerting {
public:
    static constexpr const char* kNotificationIdentifier = "korvane-island-timer";

    virtual ~TimerAlerting() = default;

    // Makes sure notifications may be shown (asking when nothing is decided); returns at once.
    virtual void prepare() = 0;
    // True when the user cannot be looking at the island: the screen is locked, asleep or
    // showing the screen saver.
    virtual bool isScreenAway() = 0;
    // Plays the chime from its start, cutting short one still sounding.
    virtual void chime() = 0;
    // Withdraws the delivered finish notification, if any.
    virtual void clearDelivered() = 0;
    // Posts "Time's Up" for a countdown of `length` seconds that ended at `endedAt`.
    virtual void notifyFinished(WallTime endedAt, double length) = 0;
};

}  // namespace korvane
