#include "tools/app_notification_service.h"

#include <algorithm>

#include "core/logger.h"
#include "core/program_instance.h"
#include "core/scheduling/scheduler.h"
#include "platform/system/notification_monitor.h"
#include "platform/windows/workspace.h"
#include "tools/mirrored_notification_text.h"
#include "tools/notification_banner_watcher.h"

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

AppNotificationService::AppNotificationService(Scheduler& mainQueue, platform::Workspace& workspace)
    : mainQueue_(mainQueue), workspace_(workspace) {}

void AppNotificationService::start() {
    started_ = true;
    updateWatching();
}

void AppNotificationService::mirrorThrough(AppNotificationMirror mirror) {
    mirror_ = std::move(mirror);
}

void AppNotificationService::updateWatching() {
    if (!started_)
        return;
    const bool enabled = !mirror_.enabled || mirror_.enabled();
    if (!enabled || (mirror_.keepList && !mirror_.keepList()))
        history.set({});
    const bool wanted = !isSuspended && enabled;
    if (wanted == watching_)
        return;
    watching_ = wanted;
    if (!mirror_.monitor)
        return;
    if (!watching_) {
        mirror_.monitor->stop();
        if (banners_)
            banners_->releaseAll();
        return;
    }
    watching_ = mirror_.monitor->start([this](const platform::SentNotification& sent) {
        IslandAppNotification notification =
            mirroredNotification(sent.id, sent.appName, sent.summary, sent.body);
        if (mirror_.appOf)
            notification.appURL = mirror_.appOf(sent.desktopEntry, sent.appName);
        notification.icon = sent.icon;
        // An app that stays in the corner keeps its banner, and the island leaves it alone.
        if (mirror_.keptInCorner && mirror_.keptInCorner(sent.desktopEntry, notification.appURL)) {
            log().debug("A notification stays in the corner: its app is kept there");
            if (banners_)
                banners_->met(notification.id, false);
            return;
        }
        if (const char* why = leftInPlaceBecause()) {
            log().debug("A notification stays in the corner: {}", why);
            if (banners_)
                banners_->met(notification.id, false);
            return;
        }
        mirror(notification, sent.waitsForAnswer);
    });
}

const char* AppNotificationService::leftInPlaceBecause() const {
    if (mirror_.screenReaderRunning && mirror_.screenReaderRunning())
        return "a screen reader runs";
    if (mirror_.screenLocked && mirror_.screenLocked())
        return "the screen is locked";
    return nullptr;
}

void AppNotificationService::mirror(const IslandAppNotification& notification, bool waits) {
    if (!watching_) {
        if (banners_)
            banners_->met(notification.id, false);
        return;
    }
    IslandAppNotification shown = notification;
    if (mirror_.measure) {
        shown = mirror_.measure(std::move(shown));
    } else if (!shown.body.empty()) {
        const auto lines = std::count(shown.body.begin(), shown.body.end(), '\n') + 1;
        shown.bodyLines = static_cast<int>(std::min<long>(lines, 2));
    }
    // Only that a notification came is logged, never what it says.
    log().debug("A notification was mirrored");
    if (!mirror_.keepList || mirror_.keepList())
        history.update(
            [&](AppNotificationHistory& list) { list.insert(shown, mainQueue_.clock().now()); });
    const bool showed = post && post(shown);
    if (!showed)
        log().debug("A notification stays in the corner: the island can't show it now");
    // The desktop's banner goes out of sight only behind the island's copy, and never for an
    // alert that waits for its answer, which the island's copy would leave unanswered.
    if (banners_)
        banners_->met(notification.id, showed && !waits);
}

void AppNotificationService::stopWatching() {
    if (watching_ && mirror_.monitor)
        mirror_.monitor->stop();
    watching_ = false;
    if (banners_)
        banners_->releaseAll();
}

void AppNotificationService::markRead(const std::string& bannerID) {
    log().debug("A mirrored notification was read on the island");
    auto changed = history.get();
    changed.markRead(bannerID);
    history.set(std::move(changed));
}

void AppNotificationService::openFromPage(const Uuid& recordID,
                                          NotificationBannerWatcher& banners) {
    const auto& records = history.get().records;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return record.id == recordID; });
    if (found == records.end())
        return;
    const std::string bannerID = found->notification.id;
    const std::optional<std::string> appURL = found->notification.appURL;
    editHistory([&](AppNotificationHistory& list) { list.setRead(true, recordID); });
    banners.press(bannerID, [this, appURL](bool pressed) { openApp(pressed, appURL); });
    if (openedFromPage)
        openedFromPage();
}

void AppNotificationService::editHistory(const std::function<void(AppNotificationHistory&)>& edit) {
    AppNotificationHistory changed = history.get();
    edit(changed);
    history.set(std::move(changed));
}

void AppNotificationService::openApp(bool pressSucceeded,
                                     const std::optional<std::string>& appURL) {
    if (pressSucceeded || !appURL)
        return;
    if (mirror_.openApp) {
        mainQueue_.post([open = mirror_.openApp, url = *appURL] { open(url); });
        return;
    }
    mainQueue_.post([&workspace = workspace_, url = *appURL] {
        if (const auto opened = workspace.open(url); !opened.ok())
            log().error("Couldn't open the program of a notification: {}", opened.error().message);
    });
}

}  // namespace korvane
