#pragma once

// ColorPluginStandIn: the part of GNOME's settings daemon's colour plugin the program reads and
// sets, on a bus the test chose: org.gnome.SettingsDaemon.Color with its NightLightActive (read)
// and DisabledUntilTomorrow (read and set) properties, answered to Get, GetAll and Set, and
// PropertiesChanged sent as either changes. The night light is active while its schedule would
// have it on (`scheduled`) and it is not disabled until tomorrow, as the plugin's is. Test code
// only; link Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <string>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class ColorPluginStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    ColorPluginStandIn(const std::string& address, bool scheduled)
        : StandInBusConnection(address, "color-plugin-stand-in"), scheduled_(scheduled) {
        ready_ =
            connection_.registerVirtualObject(kPath, this) && connection_.registerService(kName);
    }
    ~ColorPluginStandIn() override {
        connection_.unregisterService(kName);
        connection_.unregisterObject(kPath);
    }
    ColorPluginStandIn(const ColorPluginStandIn&) = delete;
    ColorPluginStandIn& operator=(const ColorPluginStandIn&) = delete;

    bool ready() const { return ready_; }
    bool active() const { return scheduled_ && !disabled_; }
    bool disabledUntilTomorrow() const { return disabled_; }
    int sets() const { return sets_; }

    // The schedule's hours begin or end.
    void setScheduled(bool scheduled) {
        scheduled_ = scheduled;
        announce();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        if (message.interface() != "org.freedesktop.DBus.Properties" || arguments.isEmpty() ||
            arguments[0].toString() != kName) {
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                     "No such method"));
            return true;
        }
        if (message.member() == "GetAll") {
            connection.send(message.createReply(QVariant::fromValue(properties())));
        } else if (message.member() == "Get" && arguments.size() == 2 &&
                   properties().contains(arguments[1].toString())) {
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(properties().value(arguments[1].toString())))));
        } else if (message.member() == "Set" && arguments.size() == 3 &&
                   arguments[1].toString() == "DisabledUntilTomorrow") {
            ++sets_;
            disabled_ = arguments[2].value<QDBusVariant>().variant().toBool();
            connection.send(message.createReply());
            announce();
        } else {
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty",
                                                     "No such property"));
        }
        return true;
    }

private:
    static constexpr const char* kName = "org.gnome.SettingsDaemon.Color";
    static constexpr const char* kPath = "/org/gnome/SettingsDaemon/Color";

    QVariantMap properties() const {
        return {{"NightLightActive", active()}, {"DisabledUntilTomorrow", disabled_}};
    }
    void announce() {
        auto signal = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString(kName) << properties() << QStringList();
        connection_.send(signal);
    }

    bool scheduled_;
    bool disabled_ = false;
    int sets_ = 0;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
