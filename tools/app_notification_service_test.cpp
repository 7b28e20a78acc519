#include "tools/app_notification_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/system/notification_monitor_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "tools/testing/notification_banner_watcher_sim.h"
#include "tools/unavailable_notification_banner_watcher.h"

namespace korvane {
namespace {

IslandAppNotification banner(std::string id, std::string title) {
    IslandAppNotification notification;
    notification.id = std::move(id);
    notification.title = std::move(title);
    return notification;
}

class AppNotificationServiceTest : public ::testing::Test {
protected:
    ManualScheduler queue;
    platform::WorkspaceSim workspace;
    AppNotificationService service{queue, workspace};
};

TEST_F(AppNotificationServiceTest, MirrorsOnceStartedAndNeverWhileSuspended) {
    service.updateWatching();
    EXPECT_FALSE(service.watching()) << "nothing is mirrored before the start";

    service.start();
    EXPECT_TRUE(service.watching());

    service.isSuspended = true;
    service.updateWatching();
    EXPECT_FALSE(service.watching());

    service.isSuspended = false;
    service.updateWatching();
    EXPECT_TRUE(service.watching());

    service.stopWatching();
    EXPECT_FALSE(service.watching());
}

TEST_F(AppNotificationServiceTest, OpensTheSendingProgramOnlyWhenThePressDidNotReachTheBanner) {
    service.openApp(true, "file:///usr/share/applications/mail.desktop");
    service.openApp(false, std::nullopt);
    service.openApp(false, "file:///usr/share/applications/chat.desktop");
    EXPECT_TRUE(workspace.opened().empty()) << "opening waits for a later turn of the main queue";

    queue.runPending();
    EXPECT_EQ(workspace.opened(),
              std::vector<std::string>{"file:///usr/share/applications/chat.desktop"});
}

// Marking read publishes the history, so the Notifications page follows it.
TEST_F(AppNotificationServiceTest, MarkReadPublishesTheHistoryWithThatBannerRead) {
    service.history.set(AppNotificationHistory{{{Uuid::random(), banner("a", "one"), {}, false}}});
    int published = 0;
    const auto subscription = service.history.subscribe([&](const auto&) { ++published; });
    const int before = published;

    service.markRead("a");
    EXPECT_TRUE(service.history.get().records[0].isRead);
    EXPECT_EQ(published, before + 1);
}

// The mirror hears the desktop's notifications while the user lets them come to the island,
// lists them while a list is kept, and hands each to the island with its markup taken out.
TEST_F(AppNotificationServiceTest, MirrorsTheDesktopsNotificationsOnlyWhileTheUserWantsThem) {
    platform::NotificationMonitorSim monitor;
    bool enabled = false;
    bool keepList = true;
    std::vector<IslandAppNotification> posted;
    service.post = [&](const IslandAppNotification& n) {
        posted.push_back(n);
        return true;
    };
    service.mirrorThrough(AppNotificationMirror{
        .monitor = &monitor,
        .enabled = [&] { return enabled; },
        .keepList = [&] { return keepList; },
        .appOf = [](const std::string& entry, const std::string&) -> std::optional<std::string> {
            if (entry.empty())
                return std::nullopt;
            return "/usr/share/applications/" + entry + ".desktop";
        }});
    service.start();
    EXPECT_FALSE(monitor.started()) << "the mirror is on before the user turned it on";

    enabled = true;
    service.updateWatching();
    ASSERT_TRUE(monitor.started());
    monitor.send({"1", "Mail", "Lunch", "<b>Ana</b> &amp; Ben", "org.gnome.Evolution",
                  "/icons/mail-unread.png"});
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].body, "Ana & Ben");
    EXPECT_EQ(posted[0].bodyLines, 1);
    EXPECT_EQ(posted[0].appURL, "/usr/share/applications/org.gnome.Evolution.desktop");
    EXPECT_EQ(posted[0].icon, "/icons/mail-unread.png") << "the icon the notification named";
    ASSERT_EQ(service.history.get().records.size(), 1u);
    EXPECT_EQ(service.history.get().records[0].notification.title, "Lunch");

    keepList = false;
    service.updateWatching();
    EXPECT_TRUE(service.history.get().records.empty());
    monitor.send({"2", "Chat", "Hi", "", ""});
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_TRUE(service.history.get().records.empty()) << "listed without a kept list";

    enabled = false;
    service.updateWatching();
    EXPECT_FALSE(monitor.started());

    enabled = true;
    monitor.refuses = true;
    service.updateWatching();
    EXPECT_FALSE(service.watching()) << "watching although the desktop refused";
}

// The desktop's banner goes out of sight only behind the island's copy: one the island declines,
// an alert that waits for its answer and any of an app that stays in the corner keep it, and
// the kept app's notifications are neither shown nor listed. Once mirroring stops, every banner is
// given back.
TEST_F(AppNotificationServiceTest, TheDesktopsBannerGoesOnlyBehindTheIslandsCopy) {
    platform::NotificationMonitorSim monitor;
    testing::NotificationBannerWatcherSim banners;
    bool enabled = true;
    bool islandShows = true;
    std::vector<std::string> posted;
    service.post = [&](const IslandAppNotification& n) {
        posted.push_back(n.id);
        return islandShows;
    };
    service.mirrorThrough(AppNotificationMirror{
        .monitor = &monitor,
        .enabled = [&] { return enabled; },
        .appOf = [](const std::string& entry, const std::string&) -> std::optional<std::string> {
            if (entry.empty())
                return std::nullopt;
            return "/usr/share/applications/" + entry + ".desktop";
        },
        .keptInCorner =
            [](const std::string& entry, const std::optional<std::string>& url) {
                return entry == "org.example.Phone" ||
                       url == "/usr/share/applications/org.example.Phone.desktop";
            }});
    service.hideBannersThrough(&banners);
    service.start();
    ASSERT_TRUE(monitor.started());

    monitor.send({"mail", "Mail", "Lunch", "", ""});
    monitor.send({"phone", "Phone", "Call from Ana", "", "org.example.Phone"});
    monitor.send({"backup", "Backup", "Disk full", "", "", "", /*waitsForAnswer=*/true});
    islandShows = false;
    monitor.send({"chat", "Chat", "Hi", "", ""});
    EXPECT_EQ(banners.taken_, std::vector<std::string>{"mail"});
    EXPECT_EQ(banners.left, (std::vector<std::string>{"phone", "backup", "chat"}));
    EXPECT_EQ(posted, (std::vector<std::string>{"mail", "backup", "chat"}))
        << "a kept app's notification came to the island";
    for (const auto& record : service.history.get().records)
        EXPECT_NE(record.notification.id, "phone") << "a kept app's notification was listed";

    EXPECT_EQ(banners.releasedAll, 0);
    enabled = false;
    service.updateWatching();
    EXPECT_EQ(banners.releasedAll, 1) << "mirroring stopped, banners kept out of sight";
}

// While a screen reader runs or the screen is locked, a notification keeps the desktop's banner
// and is neither shown on the island nor listed; otherwise the island's copy takes its place.
TEST_F(AppNotificationServiceTest, AScreenReaderOrALockedScreenKeepsTheDesktopsBanner) {
    struct Case {
        bool screenReader;
        bool locked;
        bool taken;
    };
    const Case cases[] = {
        {false, false, true},
        {true, false, false},
        {false, true, false},
        {true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "screen reader " << c.screenReader << ", locked " << c.locked);
        ManualScheduler mainQueue;
        AppNotificationService mirror{mainQueue, workspace};
        platform::NotificationMonitorSim monitor;
        testing::NotificationBannerWatcherSim banners;
        std::vector<std::string> posted;
        mirror.post = [&](const IslandAppNotification& n) {
            posted.push_back(n.id);
            return true;
        };
        mirror.mirrorThrough(AppNotificationMirror{
            .monitor = &monitor,
            .screenReaderRunning = [&] { return c.screenReader; },
            .screenLocked = [&] { return c.locked; },
        });
        mirror.hideBannersThrough(&banners);
        mirror.start();
        ASSERT_TRUE(mirror.watching());

        monitor.send({"mail", "Mail", "Lunch", "", ""});
        EXPECT_EQ(banners.taken_.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(banners.left.size(), c.taken ? 0u : 1u);
        EXPECT_EQ(posted.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(mirror.history.get().records.size(), c.taken ? 1u : 0u);
    }
}

// A pressed notification opens its sender through the mirror's own opener where it has one.
TEST_F(AppNotificationServiceTest, APressOpensTheSenderThroughTheMirrorsOpener) {
    std::vector<std::string> opened;
    service.mirrorThrough(
        AppNotificationMirror{.openApp = [&](const std::string& url) { opened.push_back(url); }});
    service.openApp(false, "/usr/share/applications/org.gnome.Evolution.desktop");
    service.openApp(true, "/usr/share/applications/other.desktop");
    queue.runPending();
    EXPECT_EQ(opened,
              std::vector<std::string>{"/usr/share/applications/org.gnome.Evolution.desktop"});
    EXPECT_TRUE(workspace.opened().empty()) << "a desktop entry was opened as a document";
}

// Opening a row of the Notifications page: read at once, the banner pressed, and, since a press
// on this desktop never reaches a banner, the sender opened; the island is told the page opened
// something. A record that is gone opens nothing.
TEST_F(AppNotificationServiceTest, OpeningARowReadsItAndOpensTheSenderWhenThePressFails) {
    IslandAppNotification mail = banner("a", "Lunch");
    mail.appURL = "/usr/share/applications/mail.desktop";
    const Uuid id = Uuid::random();
    service.history.set(AppNotificationHistory{{{id, mail, {}, false}}});
    std::vector<std::string> opened;
    service.mirrorThrough(
        AppNotificationMirror{.openApp = [&](const std::string& url) { opened.push_back(url); }});
    int toldIsland = 0;
    service.openedFromPage = [&] { ++toldIsland; };
    UnavailableNotificationBannerWatcher banners;

    service.openFromPage(id, banners);
    EXPECT_TRUE(service.history.get().records[0].isRead);
    EXPECT_EQ(toldIsland, 1);
    queue.runPending();
    EXPECT_EQ(opened, std::vector<std::string>{"/usr/share/applications/mail.desktop"});

    service.openFromPage(Uuid::random(), banners);
    queue.runPending();
    EXPECT_EQ(toldIsland, 1);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace korvane
