#pragma once

// MprisPlayerStandIn: a small music player of the test's own on a bus the test chose (a
// PrivateSessionBus): it owns "org.mpris.MediaPlayer2.<name>", answers Get, GetAll and Set of
// its root and .Player properties and the playback methods (PlayPause, Next, Previous, Seek,
// SetPosition, Raise), and sends PropertiesChanged for each change, as a real player does. Given
// playlists (`setPlaylists`) it also has the .Playlists interface: its properties, GetPlaylists
// (in the order given) and ActivatePlaylist, which starts playing; without them it answers that
// interface as a player without it does, with an error. It records the methods called (`calls`,
// "ActivatePlaylist /path" for a playlist), can be told to leave calls unanswered (`setSilent`)
// and to send a property with whatever type a test gives it. Test code only; link Qt6::DBus and
// run a QCoreApplication.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

// One entry of GetPlaylists' answer, a(oss): the playlist's id, name and icon.
struct MprisStandInPlaylist {
    QDBusObjectPath id;
    QString name;
    QString icon;
};

inline QDBusArgument& operator<<(QDBusArgument& argument, const MprisStandInPlaylist& playlist) {
    argument.beginStructure();
    argument << playlist.id << playlist.name << playlist.icon;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument,
                                       MprisStandInPlaylist& playlist) {
    argument.beginStructure();
    argument >> playlist.id >> playlist.name >> playlist.icon;
    argument.endStructure();
    return argument;
}

}  // namespace korvane::platform::testing

Q_DECLARE_METATYPE(korvane::platform::testing::MprisStandInPlaylist)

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
    // Gives the player the .Playlists interface, listing these (id, name) in this order.
    void setPlaylists(const std::vector<std::pair<QString, QString>>& playlists) {
        qDBusRegisterMetaType<MprisStandInPlaylist>();
        qDBusRegisterMetaType<QList<MprisStandInPlaylist>>();
        playlists_.clear();
        for (const auto& [id, name] : playlists)
            playlists_.push_back({QDBusObjectPath(id), name, QString()});
        hasPlaylists_ = true;
        // As a player whose playlists change says so.
        auto signal = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString(kPlaylists) << QVariantMap{{"PlaylistCount", uint(playlists_.size())}}
               << QStringList();
        connection_.send(signal);
    }

    const QStringList& calls() const { return calls_; }
    // The orderings GetPlaylists was asked for, in order.
    const QStringList& orderingsAsked() const { return orderings_; }
    const QVariantMap& properties() const { return player_; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (silent_)
            return true;  // never answered: the caller's time-out ends the call
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == "org.freedesktop.DBus.Properties") {
            const QString interface = args.value(0).toString();
            if (interface == kPlaylists) {
                if (!hasPlaylists_) {
                    connection.send(message.createErrorReply(
                        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                        QStringLiteral("No such interface")));
                    return true;
                }
                QVariantMap playlists{{"PlaylistCount", uint(playlists_.size())},
                                      {"Orderings", QStringList{"UserDefined", "Alphabetical"}}};
                if (member == "GetAll")
                    connection.send(message.createReply(QVariant::fromValue(playlists)));
                else
                    connection.send(message.createReply(QVariant::fromValue(
                        QDBusVariant(playlists.value(args.value(1).toString())))));
                return true;
            }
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
        if (message.interface() == kPlaylists) {
            if (!hasPlaylists_) {
                connection.send(message.createErrorReply(
                    QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                    QStringLiteral("No such interface")));
                return true;
            }
            if (member == "GetPlaylists") {
                orderings_ << args.value(2).toString();
                const auto most = static_cast<qsizetype>(args.value(1).toUInt());
                connection.send(message.createReply(
                    QVariant::fromValue(playlists_.mid(0, std::min(most, playlists_.size())))));
            } else if (member == "ActivatePlaylist") {
                const QString id = args.value(0).value<QDBusObjectPath>().path();
                calls_ << "ActivatePlaylist " + id;
                const bool known = std::any_of(
                    playlists_.begin(), playlists_.end(),
                    [&](const MprisStandInPlaylist& playlist) { return playlist.id.path() == id; });
                if (!known) {
                    connection.send(message.createErrorReply(
                        QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                        QStringLiteral("No such playlist")));
                    return true;
                }
                setStatus("Playing");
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
    static constexpr const char* kPlaylists = "org.mpris.MediaPlayer2.Playlists";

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
    QStringList orderings_;
    QList<MprisStandInPlaylist> playlists_;
    bool hasPlaylists_ = false;
    bool ready_ = false;
    bool silent_ = false;
    bool quit_ = false;
};

}  // namespace korvane::platform::testing
