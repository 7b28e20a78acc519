#pragma once

// NotificationServer: a freedesktop notification server of the test's own, on a bus the test
// chose (a PrivateSessionBus): it answers Notify and CloseNotification as a real server does,
// records every call, keeps what is shown, and sends the signals a user's clicks would
// (ActionInvoked). stop() takes it off the bus, as on a desktop without a notification service.
// Test code only; link Qt6::DBus and run a QCoreApplication.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class NotificationServer final : public StandInBusConnection, public QDBusVirtualObject {
public:
    struct Notify {
        QString appName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        int expireTimeout;
        QVariantMap hints;
    };

    // Connects to the bus at `address` and takes the service's name there.
    explicit NotificationServer(const std::string& address)
        : StandInBusConnection(address, "notification-server") {
        ready_ = connection_.registerVirtualObject("/org/freedesktop/Notifications", this) &&
                 connection_.registerService("org.freedesktop.Notifications");
    }
    ~NotificationServer() override {
        connection_.unregisterObject("/org/freedesktop/Notifications");
    }
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    bool ready() const { return ready_; }
    void stop() { connection_.unregisterService("org.freedesktop.Notifications"); }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        if (message.member() == "Notify" && arguments.size() == 8) {
            Notify call{arguments[0].toString(),
                        arguments[1].toUInt(),
                        arguments[3].toString(),
                        arguments[4].toString(),
                        arguments[5].toStringList(),
                        arguments[7].toInt(),
                        qdbus_cast<QVariantMap>(arguments[6])};
            notifies.push_back(call);
            // A real server replaces only a notice it still shows.
            const uint id = shown.contains(call.replacesId) ? call.replacesId : nextId_++;
            shown[id] = call;
            lastId = id;
            connection.send(message.createReply(QVariant::fromValue(id)));
            return true;
        }
        if (message.member() == "CloseNotification" && arguments.size() == 1) {
            const uint id = arguments[0].toUInt();
            closed.push_back(id);
            shown.erase(id);
            connection.send(message.createReply());
            emitSignal("NotificationClosed", {arguments[0], QVariant::fromValue(3u)});
            return true;
        }
        return false;
    }

    // Reports that the user pressed `action` of notice `id`.
    void invokeAction(uint id, const QString& action) {
        emitSignal("ActionInvoked", {QVariant::fromValue(id), action});
    }

    void emitSignal(const QString& name, const QVariantList& arguments) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                 "org.freedesktop.Notifications", name);
        signal.setArguments(arguments);
        connection_.send(signal);
    }

    std::vector<Notify> notifies;
    std::vector<uint> closed;
    // What is shown now, by the server's id.
    std::map<uint, Notify> shown;
    // The id of the last notice shown or replaced.
    uint lastId = 0;

private:
    uint nextId_ = 41;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
