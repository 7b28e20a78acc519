#pragma once

// MprisPlayerStandIn: a small music player of the test's own on a bus the test chose (a
// PrivateSessionBus): it owns "org.mpris.MediaPlayer2.<name>", answers Get, GetAll and Set of
// its root and .Player properties and the playback methods (PlayPause, Next, Previous, Seek,
// SetPosition, Raise), and sends PropertiesChanged for each change, as a real player does. It
// records the methods called (`calls`), can be told to leave calls unanswered (`setSilent`) and
// to send a property with whatever type a test gives it. Test code only; link Qt6::DBus and run
// a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <string>
#include <utility>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class MprisPlayerStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    MprisPlayerStandIn(const std::string& address, const std::string& name)
        : StandInBusConnection(address,
                               QStringLiteral("mpris-stand-in-") + QString::fromStdString(name)),
          service_(QStringLiteral("org.mpris.MediaPlayer2.") + QString::fromStdString(name)) {
        root_ = {{"Identity", QString::fromStdString(name)},
                 {"DesktopEntry", QString::fromStdString(name)},
                 {"CanRaise", true}};
        player_ = {{"PlaybackStatus", QStringLiteral("Stopped")},
                   {"LoopStatus", QStringLiteral("None")},
                   {"Shuffle", false},
                   {"Volume", 0.5},
                   {"Position", qlonglong(0)},
                   {"CanControl", true},
                   {"CanPlay", true},
                   {"CanPause", true},
                   {"CanGoNext", true},
                   {"CanGoPrevious", true},
                   {"CanSeek", true},
                   {"Metadata", QVariantMap()}};
        ready_ =
            connection_.registerVirtualObject(kPath, this) && connection_.registerService(service_);
    }
    ~MprisPlayerStandIn() override { quit(); }
    MprisPlayerStandIn(const MprisPlayerStandIn&) = delete;
    MprisPlayerStandIn& operator=(const MprisPlayerStandIn&) = delete;

    bool ready() const { return ready_; }
    std::string busName() const { return service_.toStdString(); }
    // Gives up its name and its object, as a player that quits: nothing answers under the name
    // from then on. Its connection closes with the stand-in, once the object is gone.
    void quit() {
        if (std::exchange(quit_, true))
            return;
        connection_.unregisterService(service_);
        connection_.unregisterObject(kPath);
    }

    // Sets the song (length in seconds as int64 microseconds, as most players send it), with the
    // address of its artwork when one is given.
    void setSong(const QString& trackId, const QString& title, const QString& artist,
                 const QString& album, double lengthSeconds, const QString& artUrl = {}) {
        QVariantMap metadata{{"mpris:trackid", QVariant::fromValue(QDBusObjectPath(trackId))},
                             {"xesam:title", title},
                             {"xesam:artist", QStringList{artist}},
                             {"xesam:album", album}};
        if (lengthSeconds > 0)
            metadata.insert("mpris:length", qlonglong(lengthSeconds * 1e6));
        if (!artUrl.isEmpty())
            metadata.insert("mpris:artUrl", artUrl);
        change("Metadata", metadata);
    }
    void setStatus(const QString& status) { change("PlaybackStatus", status); }
    void setPosition(double seconds) { player_["Position"] = qlonglong(seconds * 1e6); }
    // Any .Player property with any value (a wrong type included), signalled as a change.
    void change(const QString& key, const QVariant& value) {
        player_[key] = value;
        signalChange({{key, value}}, {});
    }
    // Signals that `key` changed without its value, as some players do.
    void invalidate(const QString& key, const QVariant& value) {
        player_[key] = value;
        signalChange({}, {key});
    }
    void setSilent(bool silent) { silent_ = silent; }

    const QStringList& calls() const { return calls_; }
    const QVariantMap& properties() const { return player_; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (silent_)
            return true;  // never answered: the caller's time-out ends the call
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == "org.freedesktop.DBus.Properties") {
            const QString interface = args.value(0).toString();
            QVariantMap& props = interface == "org.mpris.MediaPlayer2" ? root_ : player_;
            if (member == "GetAll") {
                connection.send(message.createReply(QVariant::fromValue(props)));
            } else if (member == "Get") {
                connection.send(message.createReply(
                    QVariant::fromValue(QDBusVariant(props.value(args.value(1).toString())))));
            } else if (member == "Set") {
                const QString key = args.value(1).toString();
                calls_ << "Set " + key;
                change(key, args.value(2).value<QDBusVariant>().variant());
                connection.send(message.createReply());
            }
            return true;
        }
        calls_ << member;
        if (member == "PlayPause") {
            setStatus(player_["PlaybackStatus"] == "Playing" ? "Paused" : "Playing");
        } else if (member == "SetPosition") {
            player_["Position"] = args.value(1).toLongLong();
        } else if (member == "Seek") {
            player_["Position"] = player_["Position"].toLongLong() + args.value(0).toLongLong();
        }
        connection.send(message.createReply());
        return true;
    }

private:
    static constexpr const char* kPath = "/org/mpris/MediaPlayer2";

    void signalChange(const QVariantMap& changed, const QStringList& invalidated) {
        auto signal = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString("org.mpris.MediaPlayer2.Player") << changed << invalidated;
        connection_.send(signal);
    }

    QString service_;
    QVariantMap root_;
    QVariantMap player_;
    QStringList calls_;
    bool ready_ = false;
    bool silent_ = false;
    bool quit_ = false;
};

}  // namespace korvane::platform::testing
