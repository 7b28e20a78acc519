#pragma once

// XfconfStandIn: xfconf_daemon (a stand-in of xfconfd) started on the test process's session bus
// (a PrivateSessionBus made before it), and the test's own look at what it keeps: a property of
// the channel "xfce4-desktop" read or set as xfdesktop would. Test code only; link Qt6::DBus, run
// a QCoreApplication, and define KORVANE_XFCONF_DAEMON as the daemon's file.

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <chrono>
#include <optional>
#include <string>

#include "core/testing/event_deadline.h"
#include "platform/testing/child_process.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform::testing {

class XfconfStandIn {
public:
    explicit XfconfStandIn(const std::string& busAddress)
        : bus_(QDBusConnection::connectToBus(QString::fromStdString(busAddress),
                                             "xfconf-stand-in-test")) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        daemon_ = ChildProcess({KORVANE_XFCONF_DAEMON}, pipe[1]);
        ::close(pipe[1]);
        ready_ = readLine(pipe[0], korvane::testing::kEventDeadline) == "ready";
        ::close(pipe[0]);
    }
    ~XfconfStandIn() {
        bus_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus("xfconf-stand-in-test");
    }
    XfconfStandIn(const XfconfStandIn&) = delete;
    XfconfStandIn& operator=(const XfconfStandIn&) = delete;

    bool ready() const { return ready_; }

    // The property's value as xfconfd hands it over; none when it is not set.
    std::optional<QVariant> get(const QString& property) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf",
                                                           "org.xfce.Xfconf", "GetProperty");
        call << QString("xfce4-desktop") << property;
        const QDBusMessage reply = bus_.call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    bool set(const QString& property, const QVariant& value) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf",
                                                           "org.xfce.Xfconf", "SetProperty");
        call << QString("xfce4-desktop") << property << QVariant::fromValue(QDBusVariant(value));
        return bus_.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
    }

private:
    QDBusConnection bus_;
    ChildProcess daemon_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
