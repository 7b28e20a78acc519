// The user-notifications port's contract, over the sim and over D-Bus: the adapter talks to dunst,
// a real notification server, and to a scripted server that also stands for another program's
// clicks, each on a private bus.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/linux/dbus/user_notifications_dbus.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "platform/system/user_notifications.h"
#include "platform/testing/bus/notification_daemon.h"
#include "platform/testing/bus/notification_server.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace user_notifications_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    UserNotifications& port() { return notifications; }

    template <class Condition>
    bool eventually(Condition condition) {
        return condition();
    }
    std::size_t shownCount() const { return notifications.shown().size(); }
    // The user clicks the notice shown last (which may be gone by now).
    void clickLatest() {
        notifications.pressAction(notifications.posted().back().identifier, "default");
    }
    // The user clicks another program's notice.
    void clickAnotherProgramsNotice() {
        notifications.pressAction("another-programs-notice", "default");
    }
    void stopService() { notifications.setUnavailable(true); }

    UserNotificationsSim notifications;
};

struct DunstBackend {
    static constexpr const char* kName = "Dunst";
    DunstBackend() {
        testing::coreApplication();
        if (daemon.ready())
            notifications = std::make_unique<UserNotificationsDbus>(daemon.busAddress());
    }
    std::string problem() const {
        return daemon.ready() ? "" : "dunst could not be started on a private bus and X server";
    }
    UserNotifications& port() { return *notifications; }

    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }
    std::size_t shownCount() const {
        return static_cast<std::size_t>(std::max(daemon.displayedCount(), 0));
    }
    // Only one of ours is on the screen whenever the suite clicks.
    void clickLatest() { daemon.clickFirst(); }
    void clickAnotherProgramsNotice() {
        daemon.notifyFromAnotherProgram();
        testing::processEventsUntil([&] { return daemon.displayedCount() == 1; });
        daemon.clickFirst();
        daemon.closeAll();
        testing::processEventsUntil([&] { return daemon.displayedCount() == 0; });
    }
    void stopService() { daemon.stop(); }

    testing::NotificationDaemon daemon;
    std::unique_ptr<UserNotificationsDbus> notifications;
};

// A server of the test's own, which reports clicks on notices it never showed.
struct ScriptedServerBackend {
    static constexpr const char* kName = "ScriptedServer";
    ScriptedServerBackend() {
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
    std::size_t shownCount() const { return server->shown.size(); }
    void clickLatest() { server->invokeAction(server->lastId, "default"); }
    void clickAnotherProgramsNotice() { server->invokeAction(99, "default"); }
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
    // Waits until `count` notices are shown; the count then.
    std::size_t shownCountBecomes(std::size_t count) {
        this->backend().eventually([&] { return this->backend().shownCount() == count; });
        return this->backend().shownCount();
    }
};
using Backends = ::testing::Types<SimBackend, DunstBackend, ScriptedServerBackend>;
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
    EXPECT_EQ(this->shownCountBecomes(3), 3u);
}

TYPED_TEST(UserNotificationsContractTest, RepostingAnIdentifierReplacesItsNotice) {
    ASSERT_TRUE(this->post({"korvane-island-timer", "Timer", "1 minute left", {}}).ok());
    ASSERT_TRUE(this->post({"korvane-island-timer", "Timer", "Done", {}}).ok());
    ASSERT_TRUE(this->post({"other", "Other", "Other", {}}).ok());
    EXPECT_EQ(this->shownCountBecomes(2), 2u);
}

TYPED_TEST(UserNotificationsContractTest, ReportsClicksOnItsOwnNoticesOnly) {
    Pressed pressed;
    auto subscription =
        this->port().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    this->backend().clickAnotherProgramsNotice();
    ASSERT_TRUE(this->post({"meeting-nudge", "Standup", "in 1 minute", {{"join", "Join"}}}).ok());
    ASSERT_EQ(this->shownCountBecomes(1), 1u);
    this->backend().clickLatest();
    ASSERT_TRUE(this->backend().eventually([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed,
              (Pressed{{"meeting-nudge", std::string(UserNotifications::kDefaultAction)}}));
}

TYPED_TEST(UserNotificationsContractTest, RemoveTakesTheNoticeAwayAndForgetsIt) {
    Pressed pressed;
    auto subscription =
        this->port().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    ASSERT_TRUE(this->post({"update", "Update", "available", {}}).ok());
    ASSERT_EQ(this->shownCountBecomes(1), 1u);
    this->port().remove("update");
    this->port().remove("never-posted");
    EXPECT_EQ(this->shownCountBecomes(0), 0u);
    // A click that still reaches the removed notice is not reported.
    this->backend().clickLatest();

    // Posting again after removal shows a new notice instead of replacing the closed one.
    ASSERT_TRUE(this->post({"update", "Update", "available again", {}}).ok());
    EXPECT_EQ(this->shownCountBecomes(1), 1u);
    this->backend().clickLatest();
    ASSERT_TRUE(this->backend().eventually([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, (Pressed{{"update", "default"}}));
}

TYPED_TEST(UserNotificationsContractTest, PostFailsWhenNoNotificationServiceRuns) {
    EXPECT_TRUE(this->port().serviceRunning());
    this->backend().stopService();
    EXPECT_FALSE(this->port().serviceRunning());
    auto shown = this->post({"weekly", "Your week", "", {}});
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().code, "unavailable");
}

}  // namespace user_notifications_contract
}  // namespace korvane::platform
