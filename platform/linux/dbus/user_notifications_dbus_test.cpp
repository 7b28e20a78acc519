#include "platform/linux/dbus/user_notifications_dbus.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/testing/bus/notification_server.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

// What the adapter puts on the wire; the port's behaviour is in the contract suite. Each test
// gets a bus daemon of its own, so that tests running side by side never see each other's
// notification server.
class UserNotificationsDbusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon could not be started";
    }

    void startServer() {
        server_ = std::make_unique<testing::NotificationServer>(bus_.address());
        ASSERT_TRUE(server_->ready());
    }

    UserNotificationsDbus& notifications() {
        if (!notifications_)
            notifications_ = std::make_unique<UserNotificationsDbus>(bus_.address());
        return *notifications_;
    }

    // Posts and waits for the completion (the bus is real, so this waits in real time).
    Result<std::string> post(UserNotification notification) {
        std::optional<Result<std::string>> outcome;
        notifications().post(std::move(notification),
                             [&](Result<std::string> result) { outcome = std::move(result); });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome ? std::move(*outcome) : Result<std::string>(fail("timeout", "no answer"));
    }

    template <class Condition>
    static bool waitFor(Condition condition) {
        return testing::processEventsUntil(condition);
    }

    testing::PrivateSessionBus bus_;
    std::unique_ptr<testing::NotificationServer> server_;
    std::unique_ptr<UserNotificationsDbus> notifications_;
};

TEST_F(UserNotificationsDbusTest, PostSendsNotifyWithTheNoticeAndItsActions) {
    startServer();
    auto shown = post({"korvane-weekly-report",
                       "Your week",
                       "12 dictations, 3 meetings",
                       {{"open", "Open report"}, {"later", "Later"}}});
    ASSERT_TRUE(shown.ok()) << shown.error().message;
    EXPECT_EQ(*shown, "korvane-weekly-report");
    ASSERT_EQ(server_->notifies.size(), 1u);
    const auto& call = server_->notifies[0];
    EXPECT_EQ(call.appName, "Korvane");
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.summary, "Your week");
    EXPECT_EQ(call.body, "12 dictations, 3 meetings");
    EXPECT_EQ(call.actions,
              (QStringList{"default", "Open", "open", "Open report", "later", "Later"}));
    EXPECT_EQ(call.expireTimeout, -1);
    EXPECT_FALSE(call.hints.contains("suppress-sound")) << "a notice sounds unless it is silent";
}

TEST_F(UserNotificationsDbusTest, ASilentNoticeAsksTheServerToPlayNoSound) {
    startServer();
    UserNotification notice{"korvane-meeting-auto-stopped", "Stopped", "The meeting ended", {}};
    notice.silent = true;
    ASSERT_TRUE(post(notice).ok());
    ASSERT_EQ(server_->notifies.size(), 1u);
    EXPECT_EQ(server_->notifies[0].hints.value("suppress-sound"), QVariant(true));
}

TEST_F(UserNotificationsDbusTest, RepostingAnIdentifierReplacesItsNotice) {
    startServer();
    ASSERT_TRUE(post({"korvane-island-timer", "Timer", "1 minute left", {}}).ok());
    ASSERT_TRUE(post({"korvane-island-timer", "Timer", "Done", {}}).ok());
    ASSERT_TRUE(post({"other", "Other", "", {}}).ok());
    ASSERT_EQ(server_->notifies.size(), 3u);
    EXPECT_EQ(server_->notifies[1].replacesId, 41u);
    EXPECT_EQ(server_->notifies[2].replacesId, 0u);
}

TEST_F(UserNotificationsDbusTest, RemoveClosesTheServersNoticeAndARepostAsksForANewOne) {
    startServer();
    ASSERT_TRUE(post({"update", "Update", "available", {}}).ok());
    notifications().remove("update");
    ASSERT_TRUE(waitFor([&] { return server_->closed.size() == 1; }));
    EXPECT_EQ(server_->closed, std::vector<uint>{41u});
    ASSERT_TRUE(post({"update", "Update", "available", {}}).ok());
    EXPECT_EQ(server_->notifies.back().replacesId, 0u);
}

TEST_F(UserNotificationsDbusTest, QuickRepostsOfOneIdentifierStillReplaceInOrder) {
    startServer();
    std::vector<std::string> bodies;
    for (const char* body : {"3", "2", "1"}) {
        notifications().post({"countdown", "Countdown", body, {}},
                             [&, body](Result<std::string> result) {
                                 if (result.ok())
                                     bodies.emplace_back(body);
                             });
    }
    ASSERT_TRUE(waitFor([&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_EQ(server_->notifies.size(), 3u);
    EXPECT_EQ(server_->notifies[0].replacesId, 0u);
    EXPECT_EQ(server_->notifies[1].replacesId, 41u);
    EXPECT_EQ(server_->notifies[2].replacesId, 41u);
}

TEST_F(UserNotificationsDbusTest, ReportsTheButtonsOfItsOwnNoticesOnly) {
    startServer();
    std::vector<std::pair<std::string, std::string>> pressed;
    auto subscription =
        notifications().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    ASSERT_TRUE(post({"meeting-nudge", "Standup", "in 1 minute", {{"join", "Join"}}}).ok());
    server_->invokeAction(99u, "foreign");
    server_->invokeAction(41u, "join");
    ASSERT_TRUE(waitFor([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed,
              (std::vector<std::pair<std::string, std::string>>{{"meeting-nudge", "join"}}));
}

TEST_F(UserNotificationsDbusTest, RemoveDuringPostClosesTheNoticeOnceShown) {
    startServer();
    std::optional<Result<std::string>> outcome;
    notifications().post({"nudge", "Nudge", "", {}},
                         [&](Result<std::string> result) { outcome = std::move(result); });
    notifications().remove("nudge");
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->error().code, "cancelled");
    ASSERT_TRUE(waitFor([&] { return server_->closed.size() == 1; }));
    EXPECT_EQ(server_->closed[0], 41u);
}

}  // namespace
}  // namespace korvane::platform
