#pragma once

// PowerProfilesStandIn: the part of power-profiles-daemon the program reads, on a bus the test
// chose, under one of the daemon's two names: the ActiveProfile property, answered to Get and
// GetAll, and PropertiesChanged sent when the test changes it. Test code only; link Qt6::DBus and
// run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <string>

namespace korvane::platform::testing {

class PowerProfilesStandIn final : public QDBusVirtualObject {
public:
    enum class Name { hadess, upower };

    PowerProfilesStandIn(const std::string& address, Name name, QString profile)
        : service_(name == Name::hadess ? "net.hadess.PowerProfiles"
                                        : "org.freedesktop.UPower.PowerProfiles"),
          path_(name == Name::hadess ? "/net/hadess/PowerProfiles"
                                     : "/org/freedesktop/UPower/PowerProfiles"),
          connectionName_("power-profiles-stand-in-" + service_),
          connection_(
              QDBusConnection::connectToBus(QString::fromStdString(address), connectionName_)),
          profile_(std::move(profile)) {
        ready_ =
            connection_.registerVirtualObject(path_, this) && connection_.registerService(service_);
    }
    ~PowerProfilesStandIn() override {
        connection_.unregisterService(service_);
        connection_.unregisterObject(path_);
        connection_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(connectionName_);
    }
    PowerProfilesStandIn(const PowerProfilesStandIn&) = delete;
    PowerProfilesStandIn& operator=(const PowerProfilesStandIn&) = delete;

    bool ready() const { return ready_; }

    void setProfile(const QString& profile) {
        profile_ = profile;
        auto signal = QDBusMessage::createSignal(path_, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << service_ << QVariantMap{{"ActiveProfile", profile}} << QStringList();
        connection_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        if (message.interface() != "org.freedesktop.DBus.Properties")
            return false;
        if (message.member() == "Get" && arguments.size() == 2 &&
            arguments[0].toString() == service_ && arguments[1].toString() == "ActiveProfile") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(profile_))));
            return true;
        }
        if (message.member() == "GetAll" && arguments.size() == 1 &&
            arguments[0].toString() == service_) {
            connection.send(message.createReply(QVariantMap{{"ActiveProfile", profile_}}));
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty",
                                                 "No such property"));
        return true;
    }

private:
    QString service_;
    QString path_;
    QString connectionName_;
    QDBusConnection connection_;
    QString profile_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
