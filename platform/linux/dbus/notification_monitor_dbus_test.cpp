#include "platform/linux/dbus/notification_monitor_dbus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <chrono>
#include <thread>

#include "core/manual_scheduler.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/notification_server.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

// A session bus as Debian's dbus-daemon runs one for a user (its own session.conf), with a
// notification server on it, and another program that sends notifications.
class NotificationMonitorDbusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        daemon_ = testing::ChildProcess({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--print-address=" + std::to_string(pipe[1])});
        ::close(pipe[1]);
        address_ = testing::readLine(pipe[0], 10s);
        ::close(pipe[0]);
        ASSERT_FALSE(address_.empty()) << "dbus-daemon could not be started";
        server_ = std::make_unique<testing::NotificationServer>(address_);
        ASSERT_TRUE(server_->ready());
    }

    // Sends a notification as another program does, on a connection of its own, and waits until
    // the server answered.
    void notify(const QString& app, const QString& title, const QString& body,
                const QVariantMap& hints = {}) {
        QDBusConnection sender =
            QDBusConnection::connectToBus(QString::fromStdString(address_), "another-program");
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications", "Notify");
        call << app << 0u << QString() << title << body << QStringList() << hints << -1;
        QDBusPendingCall pending = sender.asyncCall(call);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!pending.isFinished() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
    }

    std::vector<SentNotification> waitForNotifications(std::size_t count,
                                                       std::chrono::milliseconds within = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (seen_.size() < count && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            main_.runAll();
            std::this_thread::sleep_for(10ms);
        }
        return seen_;
    }

    testing::ChildProcess daemon_;
    std::string address_;
    std::unique_ptr<testing::NotificationServer> server_;
    ManualExecutor main_;
    std::vector<SentNotification> seen_;
};

TEST_F(NotificationMonitorDbusTest, AProgramOfTheSameUserMayMonitorAnotherProgramsNotifications) {
    NotificationMonitorDbus monitor(address_, main_);
    ASSERT_TRUE(monitor.start([&](const SentNotification& n) { seen_.push_back(n); }))
        << "the session bus refused a monitor of the same user";
    notify("Mail", "Lunch at noon?", "<b>Ana</b> &amp; Ben are coming",
           {{"desktop-entry", QString("org.gnome.Evolution")},
            {"urgency", QVariant::fromValue<uchar>(1)}});
    notify("Korvane", "The program's own", "never mirrored");
    // A hint of the wrong type, and a body of a megabyte.
    notify("Huge", "Big", QString(1'000'000, 'x'), {{"desktop-entry", 42}});
    const auto seen = waitForNotifications(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].appName, "Mail");
    EXPECT_EQ(seen[0].summary, "Lunch at noon?");
    EXPECT_EQ(seen[0].body, "<b>Ana</b> &amp; Ben are coming");
    EXPECT_EQ(seen[0].desktopEntry, "org.gnome.Evolution");
    EXPECT_EQ(seen[1].appName, "Huge");
    EXPECT_EQ(seen[1].body.size(), 64u * 1024u);
    EXPECT_EQ(seen[1].desktopEntry, "");
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_EQ(server_->notifies.size(), 3u) << "the desktop's server missed a notification";

    monitor.stop();
    notify("Mail", "After", "stopping");
    // The server has answered the call; a monitor still running would have read it by now.
    EXPECT_EQ(waitForNotifications(3, 1s).size(), 2u) << "a stopped monitor still handed one over";
}

}  // namespace
}  // namespace korvane::platform
