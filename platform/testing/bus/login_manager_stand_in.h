#pragma once

// LoginManagerStandIn: the part of systemd-logind (and of a screen saver) the program listens to,
// on a bus the test chose (a PrivateSessionBus): it owns org.freedesktop.login1, answers
// GetSessionByPID with its one session, locks that session when asked (Lock, unless told to
// refuse; `locks()` counts them), and sends what logind sends when the machine wakes
// (PrepareForSleep(false)), the session becomes active again (PropertiesChanged of Active) or is
// told to lock or unlock (Lock, Unlock), and what a screen saver sends when it ends
// (ActiveChanged(false)). The session's LockedHint and Active properties answer GetAll and change
// with setLockedHint() and setSessionActive(), each change sent as PropertiesChanged. The
// session (also as "session/auto") takes SetBrightness, recorded in `brightnessSet()`, unless
// told to be a logind without it (setHasBrightnessSetter(false): UnknownMethod). Test code only;
// link Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <string>
#include <vector>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class LoginManagerStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    static constexpr const char* kSessionPath = "/org/freedesktop/login1/session/_31";

    explicit LoginManagerStandIn(const std::string& address)
        : StandInBusConnection(address, "login-manager-stand-in") {
        ready_ = connection_.registerVirtualObject(kManagerPath, this, QDBusConnection::SubPath) &&
                 connection_.registerService("org.freedesktop.login1");
    }
    ~LoginManagerStandIn() override {
        connection_.unregisterObject(kManagerPath, QDBusConnection::UnregisterTree);
    }
    LoginManagerStandIn(const LoginManagerStandIn&) = delete;
    LoginManagerStandIn& operator=(const LoginManagerStandIn&) = delete;

    bool ready() const { return ready_; }
    int locks() const { return locks_; }
    void setRefusesLock(bool refuses) { refusesLock_ = refuses; }
    void setHasBrightnessSetter(bool has) { hasBrightnessSetter_ = has; }

    // One SetBrightness call the session took.
    struct BrightnessSet {
        std::string subsystem;
        std::string name;
        unsigned value = 0;
        bool operator==(const BrightnessSet&) const = default;
    };
    const std::vector<BrightnessSet>& brightnessSet() const { return brightnessSet_; }

    void prepareForSleep(bool sleeping) {
        auto signal = QDBusMessage::createSignal(kManagerPath, "org.freedesktop.login1.Manager",
                                                 "PrepareForSleep");
        signal << sleeping;
        connection_.send(signal);
    }
    void setSessionActive(bool active) {
        active_ = active;
        sendSessionChange({{"Active", active}});
    }
    void setLockedHint(bool locked) {
        locked_ = locked;
        sendSessionChange({{"LockedHint", locked}});
    }
    void lockSession() {
        connection_.send(
            QDBusMessage::createSignal(kSessionPath, "org.freedesktop.login1.Session", "Lock"));
    }
    void unlockSession() {
        connection_.send(
            QDBusMessage::createSignal(kSessionPath, "org.freedesktop.login1.Session", "Unlock"));
    }
    void screenSaverActive(bool active) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/ScreenSaver",
                                                 "org.freedesktop.ScreenSaver", "ActiveChanged");
        signal << active;
        connection_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == "org.freedesktop.login1.Manager" &&
            message.member() == "GetSessionByPID") {
            connection.send(
                message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
            return true;
        }
        if (message.interface() == "org.freedesktop.DBus.Properties" &&
            message.member() == "GetAll" && message.path() == kSessionPath) {
            connection.send(message.createReply(
                QVariant::fromValue(QVariantMap{{"LockedHint", locked_}, {"Active", active_}})));
            return true;
        }
        if (message.interface() == "org.freedesktop.login1.Session" && message.member() == "Lock" &&
            message.path() == kSessionPath) {
            if (refusesLock_) {
                connection.send(message.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                                         "Locking is not allowed"));
                return true;
            }
            ++locks_;
            connection.send(message.createReply());
            return true;
        }
        const bool session = message.path() == kSessionPath ||
                             message.path() == "/org/freedesktop/login1/session/auto";
        if (message.interface() == "org.freedesktop.login1.Session" &&
            message.member() == "SetBrightness" && session && hasBrightnessSetter_ &&
            message.signature() == "ssu") {
            const auto arguments = message.arguments();
            brightnessSet_.push_back({arguments[0].toString().toStdString(),
                                      arguments[1].toString().toStdString(),
                                      arguments[2].toUInt()});
            connection.send(message.createReply());
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                 "Not part of the stand-in"));
        return true;
    }

private:
    static constexpr const char* kManagerPath = "/org/freedesktop/login1";

    void sendSessionChange(const QVariantMap& changed) {
        auto signal = QDBusMessage::createSignal(kSessionPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString("org.freedesktop.login1.Session") << changed << QStringList();
        connection_.send(signal);
    }

    bool ready_ = false;
    int locks_ = 0;
    bool refusesLock_ = false;
    bool hasBrightnessSetter_ = true;
    std::vector<BrightnessSet> brightnessSet_;
    bool locked_ = false;
    bool active_ = true;
};

}  // namespace korvane::platform::testing
