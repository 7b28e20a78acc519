#include "tools/timer/desktop_timer_alert.h"

#include <fmt/core.h>

#include <utility>

#include "core/localized.h"
#include "core/logger.h"
#include "platform/system/user_notifications.h"

namespace korvane {
namespace {

const Logger& timerLog() {
    static const Logger logger("app.korvane", "Timer");
    return logger;
}

}  // namespace

DesktopTimerAlert::DesktopTimerAlert(DesktopTimerAlertEnvironment environment)
    : env_(std::move(environment)) {}

bool DesktopTimerAlert::isScreenAway() {
    return env_.screenAway && env_.screenAway();
}

void DesktopTimerAlert::chime() {
    if (env_.chime)
        env_.chime();
}

void DesktopTimerAlert::clearDelivered() {
    env_.notifications.remove(kNotificationIdentifier);
}

void DesktopTimerAlert::notifyFinished(WallTime endedAt, double length) {
    platform::UserNotification notification{
        .identifier = kNotificationIdentifier,
        .title = localized("TimerService", "Time's Up"),
        .body = finishedBody(env_.lengthText ? env_.lengthText(length) : std::string(),
                             env_.timeText ? env_.timeText(endedAt) : std::string()),
        .actions = {},
        .silent = true,
    };
    env_.notifications.post(std::move(notification), [](Result<std::string> posted) {
        if (!posted)
            timerLog().error("Timer notification failed: {}", posted.error().message);
    });
}

std::string DesktopTimerAlert::finishedBody(const std::string& length, const std::string& time) {
    return fmt::format(fmt::runtime(localized("TimerService", "Timer for {} ended at {}")), length,
                       time);
}

}  // namespace korvane
