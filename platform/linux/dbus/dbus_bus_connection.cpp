#include "platform/linux/dbus/dbus_bus_connection.h"

#include <atomic>

namespace korvane::platform {
namespace {

QDBusConnection standardBus(DbusBusConnection::StandardBus standard) {
    return standard == DbusBusConnection::StandardBus::system ? QDBusConnection::systemBus()
                                                              : QDBusConnection::sessionBus();
}

}  // namespace

DbusBusConnection::DbusBusConnection(StandardBus standard, const std::string& address,
                                     const char* purpose)
    : connection_(QString()) {
    if (address.empty()) {
        connection_ = standardBus(standard);
        return;
    }
    static std::atomic<int> made{0};
    name_ = QStringLiteral("korvane-%1-%2").arg(QLatin1String(purpose)).arg(++made);
    connection_ = QDBusConnection::connectToBus(QString::fromStdString(address), name_);
}

DbusBusConnection::~DbusBusConnection() {
    if (!name_.isEmpty()) {
        // Let go of this handle first, so the bus closes once the calls that hold it are done.
        connection_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name_);
    }
}

}  // namespace korvane::platform
