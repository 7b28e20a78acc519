#include "tools/app_notification_service.h"

#include <gtest/gtest.h>

#include "core/manual_scheduler.h"
#include "platform/sim/workspace_sim.h"

namespace korvane {
namespace {

IslandAppNotification banner(std::string id, std::string title) {
    IslandAppNotification notification;
    notification.id = std::move(id);
    notification.title = std::move(title);
    return notification;
}

TEST(AppNotificationHistory, MarkReadMarksOnlyTheFirstRecordOfThatBanner) {
    AppNotificationHistory history{{{banner("a", "one"), false},
                                    {banner("b", "two"), false},
                                    {banner("b", "two again"), false}}};
    history.markRead("b");
    EXPECT_FALSE(history.records[0].isRead);
    EXPECT_TRUE(history.records[1].isRead);
    EXPECT_FALSE(history.records[2].isRead);

    const auto before = history;
    history.markRead("missing");
    EXPECT_EQ(history, before);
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
    service.history.set(AppNotificationHistory{{{banner("a", "one"), false}}});
    int published = 0;
    const auto subscription = service.history.subscribe([&](const auto&) { ++published; });
    const int before = published;

    service.markRead("a");
    EXPECT_TRUE(service.history.get().records[0].isRead);
    EXPECT_EQ(published, before + 1);
}

}  // namespace
}  // namespace korvane
