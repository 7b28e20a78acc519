#include "platform/linux/dbus/mpris/internal/mpris_player_link.h"

#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QTimer>
#include <deque>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/mpris/mpris_report.h"

namespace korvane::platform::internal {

// The bus side: a QObject, so that the player's signals reach its slot.
class MprisPlayerLink::Connection final : public QObject {
    Q_OBJECT

public:
    Connection(DbusBusConnection& connection, const QString& name,
               std::function<void(const QDBusMessage&)> propertiesChanged,
               std::function<void()> lost)
        : connection_(connection),
          propertiesChanged_(std::move(propertiesChanged)),
          lost_(std::move(lost)) {
        if (!connection_.bus().isConnected()) {
            lose();
            return;
        }
        // Naming the player's bus name makes the bus pass on the signals of its owner alone.
        connection_.bus().connect(name, QLatin1String(mpris::kPath), kDBusPropertiesInterface,
                                  QStringLiteral("PropertiesChanged"), this,
                                  SLOT(changed(QDBusMessage)));
    }

    bool isLost() const { return isLost_; }

    void call(QDBusMessage message, std::function<void(const QDBusMessage&)> done) {
        calls_.push_back({std::move(message), std::move(done)});
        if (isLost_)
            failLater();
        else if (!busy_)
            sendNext();
    }

private Q_SLOTS:
    void changed(const QDBusMessage& signal) {
        if (!isLost_)
            propertiesChanged_(signal);
    }

private:
    struct Call {
        QDBusMessage message;
        std::function<void(const QDBusMessage&)> done;
    };

    void sendNext() {
        if (calls_.empty() || isLost_) {
            busy_ = false;
            return;
        }
        busy_ = true;
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(calls_.front().message, mpris::kCallTimeoutMs), this);
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                Call call = std::move(calls_.front());
                calls_.pop_front();
                // A message past the limit ended the connection: the player
                // answered with more than a reply may hold.
                if (reply.type() == QDBusMessage::ErrorMessage && !connection_.bus().isConnected())
                    lose();
                call.done(reply);
                if (isLost_)
                    failLater();
                else
                    sendNext();
            });
    }

    void lose() {
        if (std::exchange(isLost_, true))
            return;
        busy_ = false;
        QTimer::singleShot(0, this, [this] { lost_(); });
    }

    // The calls still waiting fail, from the event loop.
    void failLater() {
        QTimer::singleShot(0, this, [this] {
            while (!calls_.empty()) {
                Call call = std::move(calls_.front());
                calls_.pop_front();
                call.done(QDBusMessage::createError(
                    QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                    QStringLiteral("The player's connection is closed")));
            }
        });
    }

    DbusBusConnection& connection_;
    std::function<void(const QDBusMessage&)> propertiesChanged_;
    std::function<void()> lost_;
    std::deque<Call> calls_;
    bool busy_ = false;
    bool isLost_ = false;
};

MprisPlayerLink::MprisPlayerLink(const std::string& address, const QString& name,
                                 std::function<void(const QDBusMessage&)> propertiesChanged,
                                 std::function<void()> lost)
    : connection_(
          std::make_unique<DbusBusConnection>(
              DbusBusConnection::StandardBus::session, address, "media-player",
              DbusConnectionOptions{.own = true, .maxMessageBytes = mpris::kMaxMessageBytes}),
          name, std::move(propertiesChanged), std::move(lost)) {}

MprisPlayerLink::~MprisPlayerLink() = default;

bool MprisPlayerLink::isLost() const {
    return connection_->isLost();
}

void MprisPlayerLink::call(QDBusMessage message, std::function<void(const QDBusMessage&)> done) {
    connection_->call(std::move(message), std::move(done));
}

}  // namespace korvane::platform::internal

#include "mpris_player_link.moc"
