// The user-notifications port's contract, over the sim and over D-Bus: the adapter talks to a
// notification server on a private bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/linux/user_notifications_dbus.h"
#include "platform/sim/user_notifications_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/notification_server.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"
#include "platform/user_notifications.h"

namespace korvane::platform {
namespace {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    UserNotifications& port() { return notifications; }

    template <class Condition>
    bool eventually(Condition condition) {
        return condition();
    }
    std::vector<std::string> shownBodies() const {
        std::vector<std::string> bodies;
        for (const auto& [identifier, notice] : notifications.shown())
            bodies.push_back(notice.body);
        return bodies;
    }
    // The user presses an action of the notice shown last (which may be gone by now).
    void pressLatest(const std::string& action) {
        notifications.pressAction(notifications.posted().back().identifier, action);
    }
    // The user presses an action of another program's notice.
    void pressForeign(const std::string& action) {
        notifications.pressAction("another-programs-notice", action);
    }
    void stopService() { notifications.setUnavailable(true); }

    UserNotificationsSim notifications;
};

struct DbusBackend {
    static constexpr const char* kName = "Dbus";
    DbusBackend() {
        testing::coreApplication();
        if (bus.address().empty())
            return;
        server = std::make_unique<testing::NotificationServer>(bus.address());
        notifications = std::make_unique<UserNotificationsDbus>(bus.address());
    }
    std::string problem() const {
        if (!server)
            return "dbus-daemon could not be started";
        return server->ready() ? "" : "the notification server could not take its name";
    }
    UserNotifications& port() { return *notifications; }

    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    std::vector<std::string> shownBodies() const {
        std::vector<std::string> bodies;
        for (const auto& [id, notify] : server->shown)
            bodies.push_back(notify.body.toStdString());
        return bodies;
    }
    void pressLatest(const std::string& action) {
        server->invokeAction(server->lastId, QString::fromStdString(action));
    }
    void pressForeign(const std::string& action) {
        server->invokeAction(99, QString::fromStdString(action));
    }
    void stopService() { server->stop(); }

    testing::PrivateSessionBus bus;
    std::unique_ptr<testing::NotificationServer> server;
    std::unique_ptr<UserNotificationsDbus> notifications;
};

template <class Backend>
class UserNotificationsContractTest : public testing::PortContractTest<Backend> {
protected:
    // Posts and waits for the completion.
    Result<std::string> post(UserNotification notification) {
        std::optional<Result<std::string>> outcome;
        this->port().post(std::move(notification),
                          [&](Result<std::string> result) { outcome = std::move(result); });
        EXPECT_TRUE(this->backend().eventually([&] { return outcome.has_value(); }));
        return outcome ? std::move(*outcome) : Result<std::string>(fail("timeout", "no answer"));
    }
    std::vector<std::string> shownBodies() {
        auto bodies = this->backend().shownBodies();
        std::sort(bodies.begin(), bodies.end());
        return bodies;
    }
};
using Backends = ::testing::Types<SimBackend, DbusBackend>;
TYPED_TEST_SUITE(UserNotificationsContractTest, Backends, testing::BackendNames);

using Pressed = std::vector<std::pair<std::string, std::string>>;

TYPED_TEST(UserNotificationsContractTest, PostCompletesWithItsIdentifierOrAFreshOne) {
    auto named = this->post({"korvane-weekly-report", "Your week", "12 dictations", {}});
    ASSERT_TRUE(named.ok()) << named.error().message;
    EXPECT_EQ(*named, "korvane-weekly-report");
    auto first = this->post({"", "Timer", "done", {}});
    auto second = this->post({"", "Timer", "done again", {}});
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_FALSE(first->empty());
    EXPECT_NE(*first, *second) << "each unnamed notice is a new one";
    EXPECT_EQ(this->shownBodies(),
              (std::vector<std::string>{"12 dictations", "done", "done again"}));
}

TYPED_TEST(UserNotificationsContractTest, RepostingAnIdentifierReplacesItsNotice) {
    ASSERT_TRUE(this->post({"korvane-island-timer", "Timer", "1 minute left", {}}).ok());
    ASSERT_TRUE(this->post({"korvane-island-timer", "Timer", "Done", {}}).ok());
    ASSERT_TRUE(this->post({"other", "Other", "Other", {}}).ok());
    EXPECT_EQ(this->shownBodies(), (std::vector<std::string>{"Done", "Other"}));
}

TYPED_TEST(UserNotificationsContractTest, ReportsActionsOfItsOwnNoticesOnly) {
    Pressed pressed;
    auto subscription =
        this->port().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    ASSERT_TRUE(this->post({"meeting-nudge", "Standup", "in 1 minute", {{"join", "Join"}}}).ok());
    this->backend().pressForeign("foreign");
    this->backend().pressLatest("join");
    this->backend().pressLatest(std::string(UserNotifications::kDefaultAction));
    ASSERT_TRUE(this->backend().eventually([&] { return pressed.size() >= 2; }));
    EXPECT_EQ(pressed, (Pressed{{"meeting-nudge", "join"}, {"meeting-nudge", "default"}}));
}

TYPED_TEST(UserNotificationsContractTest, RemoveTakesTheNoticeAwayAndForgetsIt) {
    Pressed pressed;
    auto subscription =
        this->port().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    ASSERT_TRUE(this->post({"update", "Update", "available", {}}).ok());
    this->port().remove("update");
    this->port().remove("never-posted");
    ASSERT_TRUE(this->backend().eventually([&] { return this->shownBodies().empty(); }));
    // A click that reaches a removed notice is not reported.
    this->backend().pressLatest("default");

    // Posting again after removal shows a new notice instead of replacing the closed one.
    ASSERT_TRUE(this->post({"update", "Update", "available again", {}}).ok());
    EXPECT_EQ(this->shownBodies(), std::vector<std::string>{"available again"});
    this->backend().pressLatest("default");
    ASSERT_TRUE(this->backend().eventually([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, (Pressed{{"update", "default"}}));
}

TYPED_TEST(UserNotificationsContractTest, PostFailsWhenNoNotificationServiceRuns) {
    this->backend().stopService();
    auto shown = this->post({"weekly", "Your week", "", {}});
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().code, "unavailable");
}

}  // namespace
}  // namespace korvane::platform
