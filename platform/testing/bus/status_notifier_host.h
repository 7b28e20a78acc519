#pragma once

// StatusNotifierHost: a system tray host on a test's own session bus, as a desktop panel is one:
// it owns org.kde.StatusNotifierWatcher, says that a host is registered, and notes the tray items
// that applications register with it. clickMenuItem() reads an item's menu as the item exports it
// (com.canonical.dbusmenu) and clicks the entry with a given label, as the panel does when the
// user picks it. Lives on the main thread and answers while the test runs the event loop (see
// waitFor()). Test code only; link Qt6::DBus.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "platform/testing/bus/stand_in_bus_connection.h"
#include "platform/testing/event_wait.h"

namespace korvane::platform::testing {

class StatusNotifierHost final : public StandInBusConnection, public QDBusVirtualObject {
public:
    // Connects to the bus at `busAddress` (not the process's session bus, which Qt may have
    // opened before the test's bus existed).
    explicit StatusNotifierHost(const QString& busAddress)
        : StandInBusConnection(busAddress, kConnectionName) {
        ready_ = connection_.isConnected() &&
                 connection_.registerVirtualObject(kWatcherPath, this) &&
                 connection_.registerService(kWatcher);
    }
    ~StatusNotifierHost() override { connection_.unregisterObject(kWatcherPath); }
    StatusNotifierHost(const StatusNotifierHost&) = delete;
    StatusNotifierHost& operator=(const StatusNotifierHost&) = delete;

    bool ready() const { return ready_; }
    // The bus names of the registered items, in the order they came.
    const QStringList& items() const { return items_; }

    // Runs the event loop until `done` holds or `milliseconds` passed; whether it held.
    static bool waitFor(const std::function<bool()>& done, int milliseconds) {
        QDeadlineTimer deadline(milliseconds);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            processEventsOrWait();
        }
        return true;
    }

    // Clicks the entry labelled `label` in the menu of the item `service`; the failure's text
    // when the menu cannot be read or holds no such entry.
    std::optional<QString> clickMenuItem(const QString& service, const QString& label) {
        QDBusMessage menuPath = QDBusMessage::createMethodCall(
            service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get");
        menuPath.setArguments({QString::fromLatin1(kItem), QStringLiteral("Menu")});
        const QDBusMessage pathReply = connection_.call(menuPath);
        if (pathReply.type() != QDBusMessage::ReplyMessage)
            return "the item has no menu: " + pathReply.errorMessage();
        const QString path = pathReply.arguments()
                                 .value(0)
                                 .value<QDBusVariant>()
                                 .variant()
                                 .value<QDBusObjectPath>()
                                 .path();

        QDBusMessage layout =
            QDBusMessage::createMethodCall(service, path, kMenu, QStringLiteral("GetLayout"));
        layout.setArguments({0, -1, QStringList()});
        const QDBusMessage layoutReply = connection_.call(layout);
        if (layoutReply.type() != QDBusMessage::ReplyMessage || layoutReply.arguments().size() < 2)
            return "the menu cannot be read: " + layoutReply.errorMessage();
        const auto id = findLabel(layoutReply.arguments().at(1).value<QDBusArgument>(), label);
        if (!id)
            return "the menu has no entry \"" + label + "\"";

        QDBusMessage event = QDBusMessage::createMethodCall(service, path, kMenu, "Event");
        event.setArguments(
            {*id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QVariant(0))), 0u});
        const QDBusMessage eventReply = connection_.call(event);
        if (eventReply.type() == QDBusMessage::ErrorMessage)
            return "the click was refused: " + eventReply.errorMessage();
        return std::nullopt;
    }

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.kde.StatusNotifierWatcher\">"
            "<method name=\"RegisterStatusNotifierItem\">"
            "<arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<method name=\"RegisterStatusNotifierHost\">"
            "<arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
            "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
            "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
            "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        QDBusMessage reply = message.createReply();
        if (message.interface() == "org.freedesktop.DBus.Properties") {
            const QVariantMap all = properties();
            if (member == "Get") {
                reply << QVariant::fromValue(
                    QDBusVariant(all.value(message.arguments().value(1).toString())));
            } else if (member == "GetAll") {
                reply << all;
            } else {
                return false;
            }
        } else if (member == "RegisterStatusNotifierItem") {
            // An item names its bus name, or only its object path on the caller's connection.
            const QString named = message.arguments().value(0).toString();
            items_ << (named.startsWith('/') ? message.service() : named);
        } else if (member != "RegisterStatusNotifierHost") {
            return false;
        }
        return connection.send(reply);
    }

private:
    static constexpr const char* kConnectionName = "korvane-test-status-notifier-host";
    static constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
    static constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
    static constexpr const char* kItem = "org.kde.StatusNotifierItem";
    static constexpr const char* kMenu = "com.canonical.dbusmenu";

    QVariantMap properties() const {
        return {{"RegisteredStatusNotifierItems", items_},
                {"IsStatusNotifierHostRegistered", true},
                {"ProtocolVersion", 0}};
    }

    // The id of the entry labelled `label` in a menu layout (ia{sv}av), searched depth first.
    static std::optional<int> findLabel(const QDBusArgument& node, const QString& label) {
        int id = 0;
        QVariantMap entry;
        std::optional<int> found;
        node.beginStructure();
        node >> id >> entry;
        node.beginArray();
        while (!node.atEnd()) {
            QDBusVariant child;
            node >> child;
            if (!found)
                found = findLabel(child.variant().value<QDBusArgument>(), label);
        }
        node.endArray();
        node.endStructure();
        if (!found && entry.value("label").toString() == label)
            found = id;
        return found;
    }

    QStringList items_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
