#include "platform/linux/dbus/mpris/media_players_mpris.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/mpris/internal/mpris_player_link.h"
#include "platform/linux/dbus/mpris/mpris_report.h"

namespace korvane::platform {
namespace {

const Logger& mediaPlayersLog() {
    static const Logger logger("app.korvane", "MediaPlayers");
    return logger;
}

const QString kDbusService = QStringLiteral("org.freedesktop.DBus");
const QString kDbusPath = QStringLiteral("/org/freedesktop/DBus");

bool isMprisPlayerName(const QString& name) {
    return name.startsWith(QLatin1String(mpris::kPrefix)) &&
           name.size() > static_cast<qsizetype>(std::char_traits<char>::length(mpris::kPrefix));
}

QDBusMessage mprisPlayerCall(const std::string& busName, const char* interface,
                             const char* member) {
    return QDBusMessage::createMethodCall(QString::fromStdString(busName),
                                          QLatin1String(mpris::kPath), QLatin1String(interface),
                                          QLatin1String(member));
}

QDBusMessage mprisPropertySetCall(const std::string& busName, const char* name,
                                  const QVariant& value) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromStdString(busName), QLatin1String(mpris::kPath),
                                       kDBusPropertiesInterface, QStringLiteral("Set"));
    call << QLatin1String(mpris::kPlayerInterface) << QLatin1String(name)
         << QVariant::fromValue(QDBusVariant(value));
    return call;
}

// An id a player handed over for an object: a D-Bus object path ("/", or "/" and elements of
// letters, digits and "_" between single slashes). QtDBus would refuse another as it sends.
bool isObjectPath(const QString& path) {
    if (path == QLatin1String("/"))
        return true;
    if (!path.startsWith('/') || path.endsWith('/') || path.contains(QLatin1String("//")))
        return false;
    return std::all_of(path.begin(), path.end(), [](QChar c) {
        return c == '/' || c == '_' || (c.unicode() < 128 && c.isLetterOrNumber());
    });
}

qlonglong mprisMicroseconds(double seconds) {
    // Beyond a year no track lies; NaN never reaches the integer conversion.
    constexpr double kLongest = 365.0 * 24 * 3600;
    if (!std::isfinite(seconds))
        return 0;
    return static_cast<qlonglong>(std::clamp(seconds, -kLongest, kLongest) * 1e6);
}

}  // namespace

// The bus side: a QObject, so that the bus's signals reach its slots.
class MediaPlayersMpris::Client final : public QObject {
    Q_OBJECT

public:
    Client(DbusBusConnection& directory, const std::string& address)
        : directory_(directory), address_(address) {
        QDBusConnection& bus = directory_.bus();
        if (!bus.isConnected()) {
            mediaPlayersLog().info("No session bus: no music player can be followed");
            return;
        }
        bus.connect(kDbusService, kDbusPath, kDbusService, QStringLiteral("NameOwnerChanged"), this,
                    SLOT(nameOwnerChanged(QString, QString, QString)));
        const auto list = QDBusMessage::createMethodCall(kDbusService, kDbusPath, kDbusService,
                                                         QStringLiteral("ListNames"));
        auto* watcher =
            new QDBusPendingCallWatcher(bus.asyncCall(list, mpris::kCallTimeoutMs), this);
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                    return;
                for (const QString& name : reply.arguments().first().toStringList())
                    if (isMprisPlayerName(name) && !byName(name))
                        appear(name);
            });
    }

    std::vector<MediaPlayer> players() const {
        std::vector<MediaPlayer> listed;
        for (const Known& known : known_) {
            if (known.refused)
                continue;
            MediaPlayer player = known.player;
            player.report.position.reset();  // only a fresh read carries it
            listed.push_back(std::move(player));
        }
        return listed;
    }

    Subscription observe(std::function<void(const std::string&)> changed,
                         const std::shared_ptr<Client>& self) {
        const int id = nextObserver_++;
        observers_[id] = std::move(changed);
        std::weak_ptr<Client> weak = self;
        return Subscription([weak, id] {
            if (auto client = weak.lock())
                client->observers_.erase(id);
        });
    }

    void read(const std::string& busName, std::function<void(Result<MediaPlayerReport>)> done) {
        QDBusMessage call = mprisPlayerCall(busName, "org.freedesktop.DBus.Properties", "GetAll");
        call << QLatin1String(mpris::kPlayerInterface);
        callPlayer(busName, call, [done = std::move(done)](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                done(fail("not-available", "The music player did not answer."));
                return;
            }
            const QVariantMap properties = mpris::propertyMap(reply.arguments().first());
            done(mpris::playerReport(properties));
        });
    }

    void send(const std::string& busName, const MediaPlayerCommand& command,
              std::function<void(Result<void>)> done) {
        using Kind = MediaPlayerCommand::Kind;
        QDBusMessage call;
        switch (command.kind) {
            case Kind::playPause:
                call = mprisPlayerCall(busName, mpris::kPlayerInterface, "PlayPause");
                break;
            case Kind::next:
                call = mprisPlayerCall(busName, mpris::kPlayerInterface, "Next");
                break;
            case Kind::previous:
                call = mprisPlayerCall(busName, mpris::kPlayerInterface, "Previous");
                break;
            case Kind::setPosition: {
                const QString track = QString::fromStdString(command.trackId);
                if (track.isEmpty() || !QDBusObjectPath(track).path().startsWith('/')) {
                    done(fail("invalid-argument", "The song has no id to set its position."));
                    return;
                }
                call = mprisPlayerCall(busName, mpris::kPlayerInterface, "SetPosition");
                call << QVariant::fromValue(QDBusObjectPath(track))
                     << mprisMicroseconds(std::max(0.0, command.seconds));
                break;
            }
            case Kind::seek:
                call = mprisPlayerCall(busName, mpris::kPlayerInterface, "Seek");
                call << mprisMicroseconds(command.seconds);
                break;
            case Kind::setShuffle:
                call = mprisPropertySetCall(busName, "Shuffle", command.on);
                break;
            case Kind::setLoop:
                call = mprisPropertySetCall(busName, "LoopStatus",
                                            QString::fromStdString(command.loop));
                break;
            case Kind::setVolume:
                call = mprisPropertySetCall(
                    busName, "Volume",
                    std::isfinite(command.volume) ? std::clamp(command.volume, 0.0, 1.0) : 0.0);
                break;
            case Kind::raise:
                call = mprisPlayerCall(busName, mpris::kRootInterface, "Raise");
                break;
            case Kind::playPlaylist: {
                const QString playlist = QString::fromStdString(command.playlistId);
                if (!isObjectPath(playlist)) {
                    done(fail("invalid-argument", "The playlist has no id to play it by."));
                    return;
                }
                call = mprisPlayerCall(busName, mpris::kPlaylistsInterface, "ActivatePlaylist");
                call << QVariant::fromValue(QDBusObjectPath(playlist));
                break;
            }
        }
        callPlayer(busName, call, [done = std::move(done)](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage) {
                done({});
                return;
            }
            mediaPlayersLog().info("The music player refused a command: {}",
                                   privateValue(reply.errorMessage().toStdString()));
            done(fail("refused", "The music player did not take the command."));
        });
    }

    void playlists(const std::string& busName,
                   std::function<void(Result<std::vector<MediaPlaylist>>)> done) {
        Known* known = byName(QString::fromStdString(busName));
        if (known && !known->hasPlaylists) {
            QTimer::singleShot(0, this, [done = std::move(done)] {
                done(fail("not-available", "The music player lists no playlists."));
            });
            return;
        }
        QDBusMessage call = mprisPlayerCall(busName, mpris::kPlaylistsInterface, "GetPlaylists");
        call << 0u << static_cast<uint>(kMostPlaylists)
             << (known ? mpris::playlistOrdering(known->playlists) : QStringLiteral("Alphabetical"))
             << false;
        callPlayer(busName, call, [done = std::move(done)](const QDBusMessage& reply) {
            const auto list =
                reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                    ? mpris::playlistList(reply.arguments().first(), kMostPlaylists)
                    : std::nullopt;
            if (!list) {
                done(fail("not-available", "The music player did not list its playlists."));
                return;
            }
            done(*list);
        });
    }

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
        if (!isMprisPlayerName(name))
            return;
        // A player that quits, or whose name passes to another program, is a new player from
        // here on: what the one before reported, or did, no longer counts.
        const bool wasKnown = forget(name);
        if (!newOwner.isEmpty())
            appear(name);
        else if (wasKnown)
            tell(name);
    }

private:
    struct Known {
        int id = 0;
        QString name;
        std::shared_ptr<internal::MprisPlayerLink> link;
        bool refused = false;  // it sent more than a message may hold
        QVariantMap root;
        QVariantMap properties;
        // Its Playlists interface's properties, once it answered for that interface.
        bool hasPlaylists = false;
        QVariantMap playlists;
        MediaPlayer player;
    };

    // A player appeared (listed, or its name got an owner): a connection of its own, then its
    // properties.
    void appear(const QString& name) {
        if (known_.size() >= kMostPlayers) {
            if (!std::exchange(toldTooMany_, true))
                mediaPlayersLog().notice("More than {} music players: the others are not followed",
                                         kMostPlayers);
            return;
        }
        Known fresh;
        fresh.id = ++lastId_;
        fresh.name = name;
        fresh.player.busName = name.toStdString();
        const int id = fresh.id;
        fresh.link = std::make_shared<internal::MprisPlayerLink>(
            address_, name,
            [this, id](const QDBusMessage& signal) { propertiesChanged(id, signal); },
            [this, id] { lose(id); });
        known_.push_back(std::move(fresh));
        // A player without playlists answers their interface's GetAll with an error.
        for (const char* interface :
             {mpris::kRootInterface, mpris::kPlayerInterface, mpris::kPlaylistsInterface})
            fetchAll(known_.back(), QLatin1String(interface));
        tell(name);
    }

    void fetchAll(Known& known, const QString& interface) {
        auto getAll =
            QDBusMessage::createMethodCall(known.name, QLatin1String(mpris::kPath),
                                           kDBusPropertiesInterface, QStringLiteral("GetAll"));
        getAll << interface;
        known.link->call(getAll, [this, id = known.id, interface](const QDBusMessage& reply) {
            Known* k = byId(id);
            if (!k || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            QVariantMap all = mpris::propertyMap(reply.arguments().first());
            // A change signalled while the call was out is newer than its answer.
            QVariantMap* into = propertiesOf(*k, interface);
            for (auto it = into->begin(); it != into->end(); ++it)
                all.insert(it.key(), it.value());
            *into = std::move(all);
            if (interface == QLatin1String(mpris::kPlaylistsInterface))
                k->hasPlaylists = true;
            refreshParsed(*k);
            tell(k->name);
        });
    }

    void propertiesChanged(int id, const QDBusMessage& signal) {
        Known* known = byId(id);
        const QList<QVariant> arguments = signal.arguments();
        if (!known || known->refused || arguments.size() < 2)
            return;
        const QString interface = arguments.at(0).toString();
        QVariantMap* properties = propertiesOf(*known, interface);
        if (!properties)
            return;
        // Playlists that come later than the player (a plugin turned on) are read whole, and
        // offered once they are.
        if (interface == QLatin1String(mpris::kPlaylistsInterface) && !known->hasPlaylists)
            fetchAll(*known, interface);
        const QVariantMap changed = mpris::propertyMap(arguments.at(1));
        for (auto it = changed.begin(); it != changed.end(); ++it)
            properties->insert(it.key(), it.value());
        const QStringList invalidated =
            arguments.size() > 2 ? arguments.at(2).toStringList() : QStringList();
        for (const QString& key : invalidated) {
            properties->remove(key);
            fetchProperty(*known, interface, key);
        }
        refreshParsed(*known);
        tell(known->name);
    }

    // The player's connection ended at a message past the limit: it is left out until its name
    // has a new owner.
    void lose(int id) {
        Known* known = byId(id);
        if (!known || std::exchange(known->refused, true))
            return;
        mediaPlayersLog().error(
            "The music player {} sent more than {} bytes in one message; it is left out until it "
            "starts again",
            known->player.busName, mpris::kMaxMessageBytes);
        tell(known->name);
    }

    void fetchProperty(Known& known, const QString& interface, const QString& key) {
        auto get = QDBusMessage::createMethodCall(known.name, QLatin1String(mpris::kPath),
                                                  kDBusPropertiesInterface, QStringLiteral("Get"));
        get << interface << key;
        known.link->call(get, [this, id = known.id, interface, key](const QDBusMessage& reply) {
            Known* k = byId(id);
            if (!k || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            QVariant value = reply.arguments().first();
            if (value.metaType() == QMetaType::fromType<QDBusVariant>())
                value = value.value<QDBusVariant>().variant();
            if (QVariantMap* properties = propertiesOf(*k, interface))
                properties->insert(key, value);
            refreshParsed(*k);
            tell(k->name);
        });
    }

    static void refreshParsed(Known& known) {
        mpris::readRoot(known.root, known.player);
        known.player.report = mpris::playerReport(known.properties);
        known.player.hasPlaylists = known.hasPlaylists;
    }

    // The properties kept of `interface`; none for an interface not followed.
    static QVariantMap* propertiesOf(Known& known, const QString& interface) {
        if (interface == QLatin1String(mpris::kPlayerInterface))
            return &known.properties;
        if (interface == QLatin1String(mpris::kRootInterface))
            return &known.root;
        if (interface == QLatin1String(mpris::kPlaylistsInterface))
            return &known.playlists;
        return nullptr;
    }

    // A call to a player that is not followed, or left out, fails from the event loop.
    void callPlayer(const std::string& busName, const QDBusMessage& message,
                    std::function<void(const QDBusMessage&)> done) {
        Known* known = byName(QString::fromStdString(busName));
        if (!known || known->refused) {
            QTimer::singleShot(0, this, [done = std::move(done)] {
                done(QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                               QStringLiteral("No such music player")));
            });
            return;
        }
        known->link->call(message, std::move(done));
    }

    // Drops the player of that name; false when there was none. Its link is let go of from the
    // event loop, since the callback running now may be its own.
    bool forget(const QString& name) {
        const auto found = std::find_if(known_.begin(), known_.end(),
                                        [&](const Known& k) { return k.name == name; });
        if (found == known_.end())
            return false;
        QTimer::singleShot(0, this, [link = found->link] { (void)link; });
        known_.erase(found);
        return true;
    }

    void tell(const QString& name) {
        const std::string busName = name.toStdString();
        auto observers = observers_;
        for (auto& [id, changed] : observers)
            if (observers_.contains(id))
                changed(busName);
    }

    Known* byName(const QString& name) {
        for (Known& k : known_)
            if (k.name == name)
                return &k;
        return nullptr;
    }
    Known* byId(int id) {
        for (Known& k : known_)
            if (k.id == id)
                return &k;
        return nullptr;
    }

    DbusBusConnection& directory_;
    std::string address_;
    std::vector<Known> known_;
    int lastId_ = 0;
    bool toldTooMany_ = false;
    std::map<int, std::function<void(const std::string&)>> observers_;
    int nextObserver_ = 0;
};

MediaPlayersMpris::MediaPlayersMpris(const std::string& sessionBusAddress)
    : client_(std::make_unique<DbusBusConnection>(
                  DbusBusConnection::StandardBus::session, sessionBusAddress, "media-players",
                  DbusConnectionOptions{.own = true, .maxMessageBytes = mpris::kMaxMessageBytes}),
              sessionBusAddress) {}

MediaPlayersMpris::~MediaPlayersMpris() = default;

std::vector<MediaPlayer> MediaPlayersMpris::players() const {
    return client_->players();
}

Subscription MediaPlayersMpris::observe(std::function<void(const std::string&)> changed) {
    return client_->observe(std::move(changed), client_.shared());
}

void MediaPlayersMpris::read(const std::string& busName,
                             std::function<void(Result<MediaPlayerReport>)> done) {
    client_->read(busName, std::move(done));
}

void MediaPlayersMpris::send(const std::string& busName, const MediaPlayerCommand& command,
                             std::function<void(Result<void>)> done) {
    client_->send(busName, command, std::move(done));
}

void MediaPlayersMpris::playlists(const std::string& busName,
                                  std::function<void(Result<std::vector<MediaPlaylist>>)> done) {
    client_->playlists(busName, std::move(done));
}

}  // namespace korvane::platform

#include "media_players_mpris.moc"
