#include "tools/app_notification_service.h"

#include "core/executor.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "platform/workspace.h"

namespace korvane {

namespace {
const Logger& log() {
    static const Logger logger("app.korvane", "Notifications");
    return logger;
}
}  // namespace

AppNotificationService& AppNotificationService::shared() {
    return ProgramInstance<AppNotificationService>::get("AppNotificationService::shared()");
}

AppNotificationService::AppNotificationService(Executor& mainQueue, platform::Workspace& workspace)
    : mainQueue_(mainQueue), workspace_(workspace) {}

void AppNotificationService::start() {
    started_ = true;
    updateWatching();
}

void AppNotificationService::updateWatching() {
    if (!started_)
        return;
    watching_ = !isSuspended;
}

void AppNotificationService::stopWatching() {
    watching_ = false;
}

void AppNotificationService::markRead(const std::string& bannerID) {
    auto changed = history.get();
    changed.markRead(bannerID);
    history.set(std::move(changed));
}

void AppNotificationService::openApp(bool pressSucceeded,
                                     const std::optional<std::string>& appURL) {
    if (pressSucceeded || !appURL)
        return;
    mainQueue_.post([&workspace = workspace_, url = *appURL] {
        if (const auto opened = workspace.open(url); !opened.ok())
            log().error("Couldn't open the program of a notification: {}", opened.error().message);
    });
}

}  // namespace korvane
