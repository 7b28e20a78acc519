#pragma once

// DesktopTimerAlert: the timer's TimerAlerting on the desktop: the finish notification through the
// desktop's notification service under the one identifier "korvane-island-timer" (a newer one
// replaces it; withdrawing it closes it), silent since the chimes are its sound; the chime and the
// screen's state come from the environment (the program: the sound theme's alarm through
// PulseAudio, and the login session's lock). Notifications need no permission on this desktop,
// so prepare() only checks that the service answers, which the first post does anyway. A post
// that fails is logged ("Timer notification failed: ...") and nothing else happens. Main thread.

#include <functional>
#include <string>

#include "tools/timer/timer_alerting.h"

namespace korvane::platform {
class UserNotifications;
}

namespace korvane {

struct DesktopTimerAlertEnvironment {
    platform::UserNotifications& notifications;
    // Plays the chime once, from its start.
    std::function<void()> chime;
    // Whether the screen is locked, asleep or showing the screen saver.
    std::function<bool()> screenAway;
    // A length as the notification writes it ("5 min 30 sec"), and a time of day ("14:05").
    std::function<std::string(double seconds)> lengthText;
    std::function<std::string(WallTime moment)> timeText;
};

class DesktopTimerAlert final : public TimerAlerting {
public:
    explicit DesktopTimerAlert(DesktopTimerAlertEnvironment environment);

    void prepare() override {}
    bool isScreenAway() override;
    void chime() override;
    void clearDelivered() override;
    void notifyFinished(WallTime endedAt, double length) override;

    // The notification's body: "Timer for <length> ended at <time>".
    static std::string finishedBody(const std::string& length, const std::string& time);

private:
    DesktopTimerAlertEnvironment env_;
};

}  // namespace korvane
