#pragma once

// NetworkManagerStandIn: the part of NetworkManager the program reads, on a bus the test chose (a
// PrivateSessionBus): the "Metered" property of /org/freedesktop/NetworkManager, answered to Get
// and GetAll, and PropertiesChanged sent when the test changes it. Test code only; link
// Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <string>

#include "platform/testing/bus/single_property_object.h"
#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class NetworkManagerStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    // Values of NetworkManager's Metered property.
    enum Metered : uint { unknown = 0, yes = 1, no = 2, guessYes = 3, guessNo = 4 };

    NetworkManagerStandIn(const std::string& address, uint metered)
        : StandInBusConnection(address, "network-manager-stand-in"), metered_(metered) {
        ready_ = connection_.registerVirtualObject(kPath, this) &&
                 connection_.registerService("org.freedesktop.NetworkManager");
    }
    ~NetworkManagerStandIn() override { connection_.unregisterObject(kPath); }
    NetworkManagerStandIn(const NetworkManagerStandIn&) = delete;
    NetworkManagerStandIn& operator=(const NetworkManagerStandIn&) = delete;

    bool ready() const { return ready_; }

    void setMetered(uint metered) {
        metered_ = metered;
        sendSinglePropertyChanged(connection_, kPath, kInterface, "Metered",
                                  QVariant::fromValue(metered));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        return answerSingleProperty(message, connection, kInterface, "Metered",
                                    QVariant::fromValue(metered_));
    }

private:
    static constexpr const char* kPath = "/org/freedesktop/NetworkManager";
    static constexpr const char* kInterface = "org.freedesktop.NetworkManager";

    uint metered_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
