#pragma once

// PowerProfilesStandIn: the part of power-profiles-daemon the program reads, on a bus the test
// chose, under one of the daemon's two names: the ActiveProfile property, answered to Get and
// GetAll, and PropertiesChanged sent when the test changes it. Test code only; link Qt6::DBus and
// run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <string>

#include "platform/testing/bus/single_property_object.h"
#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class PowerProfilesStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    enum class Name { hadess, upower };

    PowerProfilesStandIn(const std::string& address, Name name, QString profile)
        : StandInBusConnection(address, "power-profiles-stand-in-" + serviceOf(name)),
          service_(serviceOf(name)),
          path_(name == Name::hadess ? "/net/hadess/PowerProfiles"
                                     : "/org/freedesktop/UPower/PowerProfiles"),
          profile_(std::move(profile)) {
        ready_ =
            connection_.registerVirtualObject(path_, this) && connection_.registerService(service_);
    }
    ~PowerProfilesStandIn() override {
        connection_.unregisterService(service_);
        connection_.unregisterObject(path_);
    }
    PowerProfilesStandIn(const PowerProfilesStandIn&) = delete;
    PowerProfilesStandIn& operator=(const PowerProfilesStandIn&) = delete;

    bool ready() const { return ready_; }

    void setProfile(const QString& profile) {
        profile_ = profile;
        sendSinglePropertyChanged(connection_, path_, service_, "ActiveProfile", profile);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        return answerSingleProperty(message, connection, service_, "ActiveProfile", profile_);
    }

private:
    static QString serviceOf(Name name) {
        return name == Name::hadess ? "net.hadess.PowerProfiles"
                                    : "org.freedesktop.UPower.PowerProfiles";
    }

    QString service_;
    QString path_;
    QString profile_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
