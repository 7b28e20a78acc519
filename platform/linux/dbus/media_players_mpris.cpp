#include "platform/linux/dbus/media_players_mpris.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <cmath>
#include <deque>
#include <map>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/mpris_report.h"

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
    explicit Client(const std::string& address)
        : connection_(DbusBusConnection::StandardBus::session, address, "media-players") {
        QDBusConnection& bus = connection_.bus();
        if (!bus.isConnected()) {
            mediaPlayersLog().info("No session bus: no music player can be followed");
            return;
        }
        bus.connect(kDbusService, kDbusPath, kDbusService, QStringLiteral("NameOwnerChanged"), this,
                    SLOT(nameOwnerChanged(QString, QString, QString)));
        bus.connect(QString(), QLatin1String(mpris::kPath), kDBusPropertiesInterface,
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QDBusMessage)));
        const auto list = QDBusMessage::createMethodCall(kDbusService, kDbusPath, kDbusService,
                                                         QStringLiteral("ListNames"));
        enqueue(list, [this](const QDBusMessage& reply) {
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            for (const QString& name : reply.arguments().first().toStringList())
                if (isMprisPlayerName(name))
                    appear(name, QString());
        });
    }

    std::vector<MediaPlayer> players() const {
        std::vector<MediaPlayer> listed;
        for (const Known& known : known_) {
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
        enqueue(call, [done = std::move(done)](const QDBusMessage& reply) {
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
        }
        enqueue(call, [done = std::move(done)](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage) {
                done({});
                return;
            }
            mediaPlayersLog().info("The music player refused a command: {}",
                                   privateValue(reply.errorMessage().toStdString()));
            done(fail("refused", "The music player did not take the command."));
        });
    }

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
        if (!isMprisPlayerName(name))
            return;
        if (newOwner.isEmpty()) {
            const auto before = known_.size();
            std::erase_if(known_, [&](const Known& k) { return k.name == name; });
            if (known_.size() != before)
                tell(name);
            return;
        }
        appear(name, newOwner);
    }

    void propertiesChanged(const QDBusMessage& signal) {
        const QList<QVariant> arguments = signal.arguments();
        if (arguments.size() < 2)
            return;
        // Only the owner of a player's name speaks for it.
        Known* known = byOwner(signal.service());
        if (!known)
            return;
        const QString interface = arguments.at(0).toString();
        QVariantMap* properties = interface == QLatin1String(mpris::kPlayerInterface)
                                      ? &known->properties
                                  : interface == QLatin1String(mpris::kRootInterface) ? &known->root
                                                                                      : nullptr;
        if (!properties)
            return;
        const QVariantMap changed = mpris::propertyMap(arguments.at(1));
        for (auto it = changed.begin(); it != changed.end(); ++it)
            properties->insert(it.key(), it.value());
        const QStringList invalidated =
            arguments.size() > 2 ? arguments.at(2).toStringList() : QStringList();
        for (const QString& key : invalidated) {
            properties->remove(key);
            fetchProperty(known->name, interface, key);
        }
        refreshParsed(*known);
        tell(known->name);
    }

private:
    struct Known {
        QString name;
        QString owner;
        QVariantMap root;
        QVariantMap properties;
        MediaPlayer player;
    };
    struct Call {
        QDBusMessage message;
        std::function<void(const QDBusMessage&)> done;
    };

    // A player appeared (listed, or its name got an owner): learn its owner, then its properties.
    void appear(const QString& name, const QString& owner) {
        Known* known = byName(name);
        if (!known) {
            Known fresh;
            fresh.name = name;
            fresh.player.busName = name.toStdString();
            known_.push_back(std::move(fresh));
            known = &known_.back();
        }
        known->owner = owner;
        if (owner.isEmpty()) {
            auto ask = QDBusMessage::createMethodCall(kDbusService, kDbusPath, kDbusService,
                                                      QStringLiteral("GetNameOwner"));
            ask << name;
            enqueue(ask, [this, name](const QDBusMessage& reply) {
                if (Known* k = byName(name);
                    k && reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    k->owner = reply.arguments().first().toString();
            });
        }
        for (const char* interface : {mpris::kRootInterface, mpris::kPlayerInterface}) {
            auto getAll =
                QDBusMessage::createMethodCall(name, QLatin1String(mpris::kPath),
                                               kDBusPropertiesInterface, QStringLiteral("GetAll"));
            getAll << QLatin1String(interface);
            const bool isRoot = interface == mpris::kRootInterface;
            enqueue(getAll, [this, name, isRoot](const QDBusMessage& reply) {
                Known* k = byName(name);
                if (!k || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                    return;
                QVariantMap all = mpris::propertyMap(reply.arguments().first());
                // A change signalled while the call was out is newer than its answer.
                QVariantMap& into = isRoot ? k->root : k->properties;
                for (auto it = into.begin(); it != into.end(); ++it)
                    all.insert(it.key(), it.value());
                into = std::move(all);
                refreshParsed(*k);
                tell(name);
            });
        }
        tell(name);
    }

    void fetchProperty(const QString& name, const QString& interface, const QString& key) {
        auto get = QDBusMessage::createMethodCall(name, QLatin1String(mpris::kPath),
                                                  kDBusPropertiesInterface, QStringLiteral("Get"));
        get << interface << key;
        enqueue(get, [this, name, interface, key](const QDBusMessage& reply) {
            Known* k = byName(name);
            if (!k || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            QVariant value = reply.arguments().first();
            if (value.metaType() == QMetaType::fromType<QDBusVariant>())
                value = value.value<QDBusVariant>().variant();
            (interface == QLatin1String(mpris::kRootInterface) ? k->root : k->properties)
                .insert(key, value);
            refreshParsed(*k);
            tell(name);
        });
    }

    static void refreshParsed(Known& known) {
        mpris::readRoot(known.root, known.player);
        known.player.report = mpris::playerReport(known.properties);
    }

    // Calls go out one at a time; the next leaves when the one before is answered or timed out.
    void enqueue(QDBusMessage message, std::function<void(const QDBusMessage&)> done) {
        calls_.push_back({std::move(message), std::move(done)});
        if (!busy_)
            sendNext();
    }

    void sendNext() {
        if (calls_.empty()) {
            busy_ = false;
            return;
        }
        busy_ = true;
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(calls_.front().message, mpris::kCallTimeoutMs), this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             Call call = std::move(calls_.front());
                             calls_.pop_front();
                             call.done(finished->reply());
                             sendNext();
                         });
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
    Known* byOwner(const QString& owner) {
        if (owner.isEmpty())
            return nullptr;
        for (Known& k : known_)
            if (k.owner == owner)
                return &k;
        return nullptr;
    }

    DbusBusConnection connection_;
    std::vector<Known> known_;
    std::deque<Call> calls_;
    bool busy_ = false;
    std::map<int, std::function<void(const std::string&)>> observers_;
    int nextObserver_ = 0;
};

MediaPlayersMpris::MediaPlayersMpris(const std::string& sessionBusAddress)
    : client_(std::make_shared<Client>(sessionBusAddress)) {}

MediaPlayersMpris::~MediaPlayersMpris() = default;

std::vector<MediaPlayer> MediaPlayersMpris::players() const {
    return client_->players();
}

Subscription MediaPlayersMpris::observe(std::function<void(const std::string&)> changed) {
    return client_->observe(std::move(changed), client_);
}

void MediaPlayersMpris::read(const std::string& busName,
                             std::function<void(Result<MediaPlayerReport>)> done) {
    client_->read(busName, std::move(done));
}

void MediaPlayersMpris::send(const std::string& busName, const MediaPlayerCommand& command,
                             std::function<void(Result<void>)> done) {
    client_->send(busName, command, std::move(done));
}

}  // namespace korvane::platform

#include "media_players_mpris.moc"
