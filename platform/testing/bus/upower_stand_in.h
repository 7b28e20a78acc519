#pragma once

// UPowerStandIn: the part of UPower the program reads, on a bus the test chose: the display
// device's TimeToEmpty and TimeToFull (seconds, 0 while it has no estimate), answered to GetAll
// and Get, and PropertiesChanged sent when the test changes them. Test code only; link Qt6::DBus
// and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <string>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class UPowerStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    UPowerStandIn(const std::string& address, qlonglong toEmpty, qlonglong toFull)
        : StandInBusConnection(address, "upower-stand-in"), toEmpty_(toEmpty), toFull_(toFull) {
        ready_ = connection_.registerVirtualObject(kPath, this) &&
                 connection_.registerService("org.freedesktop.UPower");
    }
    ~UPowerStandIn() override {
        connection_.unregisterService("org.freedesktop.UPower");
        connection_.unregisterObject(kPath);
    }
    UPowerStandIn(const UPowerStandIn&) = delete;
    UPowerStandIn& operator=(const UPowerStandIn&) = delete;

    bool ready() const { return ready_; }

    void setEstimate(qlonglong toEmpty, qlonglong toFull) {
        toEmpty_ = toEmpty;
        toFull_ = toFull;
        auto signal = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString(kInterface) << properties() << QStringList();
        connection_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        const bool device = !arguments.isEmpty() && arguments[0].toString() == kInterface;
        if (message.interface() == "org.freedesktop.DBus.Properties" && device &&
            message.member() == "GetAll" && arguments.size() == 1) {
            connection.send(message.createReply(properties()));
            return true;
        }
        if (message.interface() == "org.freedesktop.DBus.Properties" && device &&
            message.member() == "Get" && arguments.size() == 2 &&
            properties().contains(arguments[1].toString())) {
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(properties().value(arguments[1].toString())))));
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                 "Not part of the stand-in"));
        return true;
    }

private:
    static constexpr const char* kPath = "/org/freedesktop/UPower/devices/DisplayDevice";
    static constexpr const char* kInterface = "org.freedesktop.UPower.Device";

    QVariantMap properties() const {
        return {{"TimeToEmpty", QVariant::fromValue(toEmpty_)},
                {"TimeToFull", QVariant::fromValue(toFull_)}};
    }

    qlonglong toEmpty_;
    qlonglong toFull_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
