#pragma once

// AppNotificationService: the one notifications-mirror service, which shows other programs'
// banners in the island and keeps them for the Notifications page. It mirrors while it has been
// started and is not suspended (the island suspends it while it stands at a free position); the
// notices subsystem fills out the watching of banners. At quit the program stops it with
// stopWatching(). Main thread; never released.

#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/app_notification_history.h"
#include "tools/island_app_notification.h"
#include "tools/notification_mirror.h"

namespace korvane {

class NotificationBannerWatcher;
class Scheduler;
class Uuid;

namespace platform {
class NotificationMonitor;
class Workspace;
}  // namespace platform

// Where the mirror hears other programs' notifications and what it asks before it shows them.
struct AppNotificationMirror {
    platform::NotificationMonitor* monitor = nullptr;
    // The user lets other programs' notifications come to the island.
    std::function<bool()> enabled;
    // The user keeps a list of them.
    std::function<bool()> keepList;
    // The sending program's entry, from the desktop entry it names or its name; none when no
    // installed program matches.
    std::function<std::optional<std::string>(const std::string& desktopEntry,
                                             const std::string& appName)>
        appOf;
    // Opens (or brings forward) the program at what appOf gave; empty: the workspace opens it.
    std::function<void(const std::string& appURL)> openApp;
    // The notification with its body lines and text height measured as the card draws them;
    // empty: a line per line of the body, at most 2, and no height.
    std::function<IslandAppNotification(IslandAppNotification)> measure;
    // Whether the sender (by the desktop entry it names, or its entry as appOf found it) is one
    // of the apps that stay in the corner: its notifications keep the desktop's banner and are
    // not mirrored. Empty: none is.
    std::function<bool(const std::string& desktopEntry, const std::optional<std::string>& appURL)>
        keptInCorner;
    // Whether a screen reader runs, and whether the screen is locked (or asleep, or the session
    // is not in front): then a notification keeps the desktop's banner, which the screen reader
    // reads or the lock screen shows, and is not mirrored. Empty: no screen reader runs, the
    // screen is not locked.
    std::function<bool()> screenReaderRunning;
    std::function<bool()> screenLocked;
};

class AppNotificationService final : public NotificationMirror {
public:
    // The program's service over the main queue and the workspace, as its composition root built
    // it (not watching); read before that, the program stops with a line naming this accessor.
    static AppNotificationService& shared();

    // A service that opens programs through `workspace`, on `mainQueue`, whose clock dates the
    // records; both outlive it.
    AppNotificationService(Scheduler& mainQueue, platform::Workspace& workspace);
    AppNotificationService(const AppNotificationService&) = delete;
    AppNotificationService& operator=(const AppNotificationService&) = delete;

    // The notifications mirrored so far.
    Observable<AppNotificationHistory> history;
    // Called with each banner to show in the island; answers whether the island showed it (when
    // not, the service keeps its own handling). Empty: none shown.
    std::function<bool(const IslandAppNotification&)> post;
    // Called after a notification was opened from the Notifications page.
    std::function<void()> openedFromPage;
    // While set, nothing is mirrored; updateWatching() applies a change.
    bool isSuspended = false;

    // Hears notifications through `mirror` from the next decision on; set before start().
    void mirrorThrough(AppNotificationMirror mirror);
    // Tells `banners` (which outlives the service) of every notification whether the island took
    // it, so that the desktop's banner shows only where it did not; none: the desktop is told
    // nothing.
    void hideBannersThrough(NotificationBannerWatcher* banners) { banners_ = banners; }
    // Starts mirroring as far as `isSuspended` allows; a second call only re-decides.
    void start();
    // Re-decides whether banners are mirrored (and empties the history when the user keeps no
    // list or mirrors nothing); nothing before start().
    void updateWatching();
    // Tears the banner watcher down when it is watching; does nothing when it is not.
    void stopWatching();
    bool watching() const { return watching_; }

    // After a press on a mirrored banner: unless the press reached the banner, opens `appURL` (the
    // program that sent it), on a later turn of the main queue; nothing without a URL.
    void openApp(bool pressSucceeded, const std::optional<std::string>& appURL) override;
    // Marks the history record of that banner read and publishes the history.
    void markRead(const std::string& bannerID) override;
    // A row of the Notifications page opened: the record read, its banner pressed through
    // `banners` (the sender opened when the press does not reach it), then openedFromPage.
    // Nothing for a record the history no longer holds.
    void openFromPage(const Uuid& recordID, NotificationBannerWatcher& banners);
    // Edits the history and publishes it (the page's read marks, removals and clearing).
    void editHistory(const std::function<void(AppNotificationHistory&)>& edit);

private:
    // `waits`: an alert that stays on the desktop until answered, whose banner stays too.
    void mirror(const IslandAppNotification& notification, bool waits);
    // Why no notification may take the desktop's banner now (for the log line), or none.
    const char* leftInPlaceBecause() const;

    Scheduler& mainQueue_;
    AppNotificationMirror mirror_;
    platform::Workspace& workspace_;
    NotificationBannerWatcher* banners_ = nullptr;
    bool started_ = false;
    bool watching_ = false;
};

}  // namespace korvane
