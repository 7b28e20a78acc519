#include "platform/linux/dbus/notification_monitor_dbus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/testing/bus/notification_server.h"
#include "platform/testing/data_folders.h"
#include "platform/testing/gui_application.h"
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
    // the server answered; the server's id for it.
    uint notify(const QString& app, const QString& title, const QString& body,
                const QVariantMap& hints = {}, uint replaces = 0, const QString& icon = {}) {
        QDBusConnection sender =
            // Named after the bus: a connection of the name made for an earlier test's bus is
            // that bus's, and gone with it.
            QDBusConnection::connectToBus(QString::fromStdString(address_),
                                          QString::fromStdString("another-program " + address_));
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications", "Notify");
        call << app << replaces << icon << title << body << QStringList() << hints << -1;
        QDBusPendingCall pending = sender.asyncCall(call);
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!pending.isFinished() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(5ms);
        }
        const QDBusMessage reply = pending.reply();
        std::cerr << "reply type " << reply.type() << " " << reply.errorMessage().toStdString()
                  << " args " << reply.arguments().size() << " finished " << pending.isFinished()
                  << " value " << reply.arguments().first().typeName() << " "
                  << reply.arguments().first().toUInt() << "\n";
        return reply.arguments().isEmpty() ? 0 : reply.arguments().first().toUInt();
    }

    // Sends a notification as a GTK program does (GLib's GNotification, to GNOME's
    // org.gtk.Notifications), on a connection of its own, without waiting for an answer.
    void addGtkNotification(const QString& application, const QString& id,
                            const QVariantMap& properties) {
        QDBusConnection sender = QDBusConnection::connectToBus(
            QString::fromStdString(address_), QString::fromStdString("gtk-program " + address_));
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.gtk.Notifications", "/org/gtk/Notifications",
                                           "org.gtk.Notifications", "AddNotification");
        call << application << id << properties;
        sender.asyncCall(call);
    }
    std::vector<SentNotification> waitForNotifications(
        std::size_t count, std::chrono::milliseconds within = korvane::testing::kEventDeadline) {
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
    // A critical alert waits for its answer.
    notify("Backup", "Disk full", "", {{"urgency", QVariant::fromValue<uchar>(2)}});
    const auto seen = waitForNotifications(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].waitsForAnswer);
    EXPECT_FALSE(seen[1].waitsForAnswer);
    EXPECT_TRUE(seen[2].waitsForAnswer);
    EXPECT_EQ(seen[0].appName, "Mail");
    EXPECT_EQ(seen[0].summary, "Lunch at noon?");
    EXPECT_EQ(seen[0].body, "<b>Ana</b> &amp; Ben are coming");
    EXPECT_EQ(seen[0].desktopEntry, "org.gnome.Evolution");
    EXPECT_EQ(seen[1].appName, "Huge");
    EXPECT_EQ(seen[1].body.size(), 64u * 1024u);
    EXPECT_EQ(seen[1].desktopEntry, "");
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_EQ(server_->notifies.size(), 4u) << "the desktop's server missed a notification";

    monitor.stop();
    notify("Mail", "After", "stopping");
    // The server has answered the call; a monitor still running would have read it by now.
    EXPECT_EQ(waitForNotifications(4, 1s).size(), 3u) << "a stopped monitor still handed one over";
}

// A notification's own icon is the file it names: an icon of the desktop's theme by its name, a
// picture by its path or its file URI; a name this computer has no icon of gives none. Every
// notification showed one generic icon: the icon it named was dropped.
TEST_F(NotificationMonitorDbusTest, ANotificationsOwnIconIsTheFileItNames) {
    korvane::testing::TempFolder temp;
    const std::filesystem::path themed = temp.path() / "icons" / "Custom" / "48x48" / "apps";
    std::filesystem::create_directories(themed);
    std::ofstream(temp.path() / "icons" / "Custom" / "index.theme")
        << "[Icon Theme]\nName=Custom\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n";
    std::ofstream(themed / "mail-unread.png") << "png";
    const std::filesystem::path picture = temp.path() / "chat pictures" / "ben.png";
    std::filesystem::create_directories(picture.parent_path());
    std::ofstream(picture) << "png";
    const testing::DataFolders folders(temp.path());
    NotificationMonitorDbus monitor(address_, main_, "Custom");
    ASSERT_TRUE(monitor.start([&](const SentNotification& n) { seen_.push_back(n); }));

    const struct {
        QString icon;
        std::string file;
    } cases[] = {
        {"mail-unread", (themed / "mail-unread.png").string()},
        {QString::fromStdString(picture.string()), picture.string()},
        {QUrl::fromLocalFile(QString::fromStdString(picture.string())).toString(),
         picture.string()},
        {"no-such-icon", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        notify("Mail", c.icon, "body", {}, 0, c.icon);
    const auto seen = waitForNotifications(std::size(cases));
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(seen[i].icon, cases[i].file) << cases[i].icon.toStdString();
}

// Texts past 64 KB are cut where a character ends, never inside one: the cut falls in the middle
// of an "é" here, which goes whole.
TEST_F(NotificationMonitorDbusTest, ALongTextIsCutWhereACharacterEnds) {
    NotificationMonitorDbus monitor(address_, main_);
    ASSERT_TRUE(monitor.start([&](const SentNotification& n) { seen_.push_back(n); }));
    const QString text = QStringLiteral("x") + QString(40'000, QChar(0x00E9));
    notify(text, text, text);
    addGtkNotification("org.example.Gtk", "long", {{"title", text}, {"body", text}});
    const auto seen = waitForNotifications(2);
    ASSERT_EQ(seen.size(), 2u);
    const std::string kept = text.left(32'768).toStdString();
    ASSERT_EQ(kept.size(), 64u * 1024u - 1);
    for (const SentNotification& notification : seen) {
        EXPECT_EQ(notification.summary, kept);
        EXPECT_EQ(notification.body, kept);
    }
    EXPECT_EQ(seen[0].appName, kept);
}

// A GTK program's notification reaches the desktop's GTK notification server (GNOME Shell's), not
// the freedesktop one; it is heard too, and one sent again under the same ids is the same banner.
TEST_F(NotificationMonitorDbusTest, AGtkProgramsNotificationsAreHeardByTheirIds) {
    NotificationMonitorDbus monitor(address_, main_);
    ASSERT_TRUE(monitor.start([&](const SentNotification& n) { seen_.push_back(n); }));
    QDBusConnection shell = QDBusConnection::connectToBus(
        QString::fromStdString(address_), QString::fromStdString("gtk-server " + address_));
    ASSERT_TRUE(shell.registerService("org.gtk.Notifications"));
    addGtkNotification("org.gnome.Nautilus", "copy", {{"title", "Copying"}, {"body", "10 %"}});
    addGtkNotification("org.gnome.Nautilus", "copy", {{"title", "Copying"}, {"body", "80 %"}});
    // A title of the wrong type, and no body.
    addGtkNotification("org.gnome.Nautilus", "done", {{"title", 42}});
    const auto seen = waitForNotifications(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].appName, "org.gnome.Nautilus");
    EXPECT_EQ(seen[0].desktopEntry, "org.gnome.Nautilus");
    EXPECT_EQ(seen[0].summary, "Copying");
    EXPECT_EQ(seen[0].body, "10 %");
    EXPECT_EQ(seen[1].body, "80 %");
    EXPECT_EQ(seen[0].id, seen[1].id) << "the same ids are the same banner";
    EXPECT_NE(seen[0].id, seen[2].id);
    EXPECT_EQ(seen[2].summary, "");
    EXPECT_EQ(seen[2].body, "");
    shell.unregisterService("org.gtk.Notifications");
}

// The banner a notification stands for is the server's: one that replaces another (a download's
// progress, a chat that grows) is the same banner with new texts, so the island updates it.
TEST_F(NotificationMonitorDbusTest, ANotificationThatReplacesAnotherIsTheSameBanner) {
    NotificationMonitorDbus monitor(address_, main_);
    ASSERT_TRUE(monitor.start([&](const SentNotification& n) { seen_.push_back(n); }));
    const uint first = notify("Transfers", "Copying", "10 %");
    ASSERT_NE(first, 0u) << "the server gave the notification no id";
    notify("Transfers", "Copying", "80 %", {}, first);
    notify("Transfers", "Another", "copy");
    const auto seen = waitForNotifications(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].id, seen[1].id);
    EXPECT_EQ(seen[1].body, "80 %");
    EXPECT_NE(seen[2].id, seen[0].id);
}

}  // namespace
}  // namespace korvane::platform
