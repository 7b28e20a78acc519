#include "platform/linux/dbus/dbus_bus_connection.h"

#include <atomic>

#include "platform/linux/dbus/internal/dbus_message_limit.h"

namespace korvane::platform {
namespace {

QDBusConnection standardBus(DbusBusConnection::StandardBus standard) {
    return standard == DbusBusConnection::StandardBus::system ? QDBusConnection::systemBus()
                                                              : QDBusConnection::sessionBus();
}

}  // namespace

DbusBusConnection::DbusBusConnection(StandardBus standard, const std::string& address,
                                     const char* purpose, DbusConnectionOptions options)
    : connection_(QString()) {
    if (address.empty() && !options.own) {
        connection_ = standardBus(standard);
        return;
    }
    static std::atomic<int> made{0};
    name_ = QStringLiteral("korvane-%1-%2").arg(QLatin1String(purpose)).arg(++made);
    if (!address.empty())
        connection_ = QDBusConnection::connectToBus(QString::fromStdString(address), name_);
    else
        connection_ = QDBusConnection::connectToBus(standard == StandardBus::system
                                                        ? QDBusConnection::SystemBus
                                                        : QDBusConnection::SessionBus,
                                                    name_);
    if (options.maxMessageBytes > 0 && connection_.isConnected())
        internal::limitDbusMessageSize(connection_, options.maxMessageBytes);
}

DbusBusConnection::~DbusBusConnection() {
    if (!name_.isEmpty()) {
        // Let go of this handle first, so the bus closes once the calls that hold it are done.
        connection_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name_);
    }
}

}  // namespace korvane::platform
