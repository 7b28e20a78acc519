#include "platform/linux/user_notifications_dbus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <memory>

namespace korvane::platform {
namespace {

// A notification server of the test's own: records each call and answers it like a real one.
class FakeNotificationServer final : public QDBusVirtualObject {
public:
    struct Notify {
        QString appName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        int expireTimeout;
    };

    explicit FakeNotificationServer(QDBusConnection connection)
        : connection_(std::move(connection)) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        if (message.member() == "Notify" && arguments.size() == 8) {
            notifies.push_back({arguments[0].toString(), arguments[1].toUInt(),
                                arguments[3].toString(), arguments[4].toString(),
                                arguments[5].toStringList(), arguments[7].toInt()});
            const uint id = arguments[1].toUInt() != 0 ? arguments[1].toUInt() : nextId_++;
            connection.send(message.createReply(QVariant::fromValue(id)));
            return true;
        }
        if (message.member() == "CloseNotification" && arguments.size() == 1) {
            closed.push_back(arguments[0].toUInt());
            connection.send(message.createReply());
            emitSignal("NotificationClosed", {arguments[0], QVariant::fromValue(3u)});
            return true;
        }
        return false;
    }

    void emitSignal(const QString& name, const QVariantList& arguments) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                 "org.freedesktop.Notifications", name);
        signal.setArguments(arguments);
        connection_.send(signal);
    }

    std::vector<Notify> notifies;
    std::vector<uint> closed;

private:
    QDBusConnection connection_;
    uint nextId_ = 41;
};

// Each test gets a bus daemon of its own, so that tests running side by side never see each
// other's notification server.
class UserNotificationsDbusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) {
            GTEST_SKIP() << "dbus-daemon is not available";
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        client_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, "notifications-test-client"));
        ASSERT_TRUE(client_->isConnected());
    }

    void TearDown() override {
        notifications_.reset();
        server_.reset();
        client_.reset();
        QDBusConnection::disconnectFromBus("notifications-test-client");
        QDBusConnection::disconnectFromBus("notifications-test-server");
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    void startServer() {
        QDBusConnection connection =
            QDBusConnection::connectToBus(address_, "notifications-test-server");
        server_ = std::make_unique<FakeNotificationServer>(connection);
        ASSERT_TRUE(
            connection.registerVirtualObject("/org/freedesktop/Notifications", server_.get()));
        ASSERT_TRUE(connection.registerService("org.freedesktop.Notifications"));
    }

    UserNotificationsDbus& notifications() {
        if (!notifications_)
            notifications_ = std::make_unique<UserNotificationsDbus>(address_.toStdString());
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
        QDeadlineTimer deadline(5000);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return condition();
    }

    QProcess daemon_;
    QString address_;
    std::unique_ptr<QDBusConnection> client_;
    std::unique_ptr<FakeNotificationServer> server_;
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

TEST_F(UserNotificationsDbusTest, ReportsActionsOfItsOwnNoticesOnly) {
    startServer();
    std::vector<std::pair<std::string, std::string>> pressed;
    auto subscription =
        notifications().onAction([&](const std::string& notice, const std::string& action) {
            pressed.emplace_back(notice, action);
        });
    ASSERT_TRUE(post({"meeting-nudge", "Standup", "in 1 minute", {{"join", "Join"}}}).ok());
    server_->emitSignal("ActionInvoked", {QVariant::fromValue(99u), QString("foreign")});
    server_->emitSignal("ActionInvoked", {QVariant::fromValue(41u), QString("join")});
    server_->emitSignal("ActionInvoked", {QVariant::fromValue(41u), QString("default")});
    ASSERT_TRUE(waitFor([&] { return pressed.size() == 2; }));
    EXPECT_EQ(pressed, (std::vector<std::pair<std::string, std::string>>{
                           {"meeting-nudge", "join"}, {"meeting-nudge", "default"}}));
}

TEST_F(UserNotificationsDbusTest, RemoveClosesTheNoticeAndForgetsIt) {
    startServer();
    ASSERT_TRUE(post({"update", "Update", "available", {}}).ok());
    notifications().remove("update");
    notifications().remove("never-posted");
    ASSERT_TRUE(waitFor([&] { return server_->closed.size() == 1; }));
    EXPECT_EQ(server_->closed, std::vector<uint>{41u});
    // Posting again after removal shows a new notice instead of replacing the closed one.
    ASSERT_TRUE(post({"update", "Update", "available", {}}).ok());
    EXPECT_EQ(server_->notifies.back().replacesId, 0u);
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

TEST_F(UserNotificationsDbusTest, PostFailsWhenNoNotificationServiceRuns) {
    auto shown = post({"weekly", "Your week", "", {}});
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().code, "unavailable");
}

}  // namespace
}  // namespace korvane::platform
