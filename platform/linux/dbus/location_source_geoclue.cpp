#include "platform/linux/dbus/location_source_geoclue.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>
#include <chrono>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"

namespace korvane::platform {

namespace {

const QString kGeoclue = QStringLiteral("org.freedesktop.GeoClue2");
const QString kGeoclueManagerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");
const QString kGeoclueManagerInterface = QStringLiteral("org.freedesktop.GeoClue2.Manager");
const QString kGeoclueClientInterface = QStringLiteral("org.freedesktop.GeoClue2.Client");
const QString kGeoclueLocationInterface = QStringLiteral("org.freedesktop.GeoClue2.Location");
const QString kGeoclueAccessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
constexpr unsigned kGeoclueCityAccuracy = 4;
// Start may wait on the agent's question to the user; the caller keeps its own limit.
constexpr int kGeoclueCallTimeoutMs = 60'000;

std::optional<LocationReading> geoclueReadingOf(const QVariantMap& properties) {
    bool latitudeRead = false;
    bool longitudeRead = false;
    LocationReading reading{properties.value("Latitude").toDouble(&latitudeRead),
                            properties.value("Longitude").toDouble(&longitudeRead),
                            {}};
    if (!latitudeRead || !longitudeRead)
        return std::nullopt;
    // Timestamp is (seconds, microseconds) since the Unix epoch.
    quint64 seconds = 0;
    quint64 microseconds = 0;
    const QVariant stamp = properties.value("Timestamp");
    if (stamp.canConvert<QDBusArgument>()) {
        const auto argument = stamp.value<QDBusArgument>();
        argument.beginStructure();
        argument >> seconds >> microseconds;
        argument.endStructure();
    }
    reading.timestamp = WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds)));
    return reading;
}

}  // namespace

class LocationSourceGeoclue::Session final : public QObject {
    Q_OBJECT

public:
    Session(DbusBusConnection& connection, const Options& options)
        : connection_(connection),
          desktopId_(QString::fromStdString(options.desktopId)),
          owners_(kGeoclue, connection_.bus(), QDBusServiceWatcher::WatchForOwnerChange) {
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             // A restarted service knows no client of ours and asks anew.
                             client_.clear();
                             const bool wasDenied = denied_;
                             denied_ = false;
                             if (running_ && owner.isEmpty())
                                 finish(QStringLiteral("The location service stopped."));
                             if (wasDenied)
                                 tellAccess();
                             probe();
                         });
        // Without a system bus no call is ever answered: there is no service to wait for.
        if (!connection_.bus().isConnected()) {
            present_ = false;
            return;
        }
        probe();
    }

    ~Session() override { stopClient(); }

    Access access() const {
        if (denied_)
            return Access::denied;
        return present_ ? Access::available : Access::absent;
    }
    const std::optional<LocationReading>& last() const { return last_; }
    void setReports(Reports reports) { reports_ = std::move(reports); }

    void request() {
        if (running_)
            return;
        running_ = true;
        if (!connection_.bus().isConnected()) {
            finish(QStringLiteral("There is no system bus to reach the location service on."));
            return;
        }
        const int asked = ++requests_;
        if (!client_.isEmpty()) {
            start(asked);
            return;
        }
        call(QDBusMessage::createMethodCall(kGeoclue, kGeoclueManagerPath, kGeoclueManagerInterface,
                                            QStringLiteral("GetClient")),
             asked, [this, asked](const QDBusMessage& reply) {
                 client_ = reply.arguments().value(0).value<QDBusObjectPath>().path();
                 if (client_.isEmpty()) {
                     finish(QStringLiteral("The location service gave no client."));
                     return;
                 }
                 connection_.bus().connect(
                     kGeoclue, client_, kGeoclueClientInterface, QStringLiteral("LocationUpdated"),
                     this, SLOT(handleLocationUpdated(QDBusObjectPath, QDBusObjectPath)));
                 setClientProperty(QStringLiteral("DesktopId"), desktopId_, asked, [this, asked] {
                     setClientProperty(QStringLiteral("RequestedAccuracyLevel"),
                                       QVariant::fromValue(kGeoclueCityAccuracy), asked,
                                       [this, asked] { start(asked); });
                 });
             });
    }

    void cancel() {
        if (!running_)
            return;
        running_ = false;
        ++requests_;
        stopClient();
    }

private Q_SLOTS:
    void handleLocationUpdated(const QDBusObjectPath&, const QDBusObjectPath& location) {
        if (!running_)
            return;
        auto get = QDBusMessage::createMethodCall(
            kGeoclue, location.path(), kDBusPropertiesInterface, QStringLiteral("GetAll"));
        get << kGeoclueLocationInterface;
        call(get, requests_, [this](const QDBusMessage& reply) {
            const auto reading =
                geoclueReadingOf(qdbus_cast<QVariantMap>(reply.arguments().value(0)));
            if (!reading) {
                finish(
                    QStringLiteral("The location service gave a location without a coordinate."));
                return;
            }
            running_ = false;
            stopClient();
            last_ = reading;
            if (reports_.located)
                reports_.located({*reading});
        });
    }

private:
    // Sends `message`; `next` gets its reply unless it failed or the request it belongs to is
    // over. A failure ends the request.
    void call(const QDBusMessage& message, int asked,
              std::function<void(const QDBusMessage&)> next) {
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(message, kGeoclueCallTimeoutMs), this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this, asked, next = std::move(next)](QDBusPendingCallWatcher* done) {
                             done->deleteLater();
                             if (asked != requests_ || !running_)
                                 return;
                             const QDBusMessage reply = done->reply();
                             if (reply.type() == QDBusMessage::ErrorMessage) {
                                 if (reply.errorName() == kGeoclueAccessDenied && !denied_) {
                                     denied_ = true;
                                     tellAccess();
                                 }
                                 finish(reply.errorMessage().isEmpty() ? reply.errorName()
                                                                       : reply.errorMessage());
                                 return;
                             }
                             next(reply);
                         });
    }

    void setClientProperty(const QString& name, const QVariant& value, int asked,
                           std::function<void()> next) {
        auto set = QDBusMessage::createMethodCall(kGeoclue, client_, kDBusPropertiesInterface,
                                                  QStringLiteral("Set"));
        set << kGeoclueClientInterface << name << QVariant::fromValue(QDBusVariant(value));
        call(set, asked, [next = std::move(next)](const QDBusMessage&) { next(); });
    }

    void start(int asked) {
        call(QDBusMessage::createMethodCall(kGeoclue, client_, kGeoclueClientInterface,
                                            QStringLiteral("Start")),
             asked, [](const QDBusMessage&) {});
    }

    void stopClient() {
        if (client_.isEmpty())
            return;
        connection_.bus().asyncCall(QDBusMessage::createMethodCall(
            kGeoclue, client_, kGeoclueClientInterface, QStringLiteral("Stop")));
    }

    void finish(const QString& failure) {
        running_ = false;
        stopClient();
        if (reports_.failed)
            reports_.failed(failure.toStdString());
    }

    void tellAccess() {
        if (reports_.accessChanged)
            reports_.accessChanged();
    }

    // Whether the service is there: its name owned, or startable by the bus.
    void probe() {
        const int probe = ++probes_;
        auto activatable = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
        auto owned = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        owned << kGeoclue;
        auto* ownerWatch = new QDBusPendingCallWatcher(connection_.bus().asyncCall(owned), this);
        QObject::connect(
            ownerWatch, &QDBusPendingCallWatcher::finished, this,
            [this, probe, activatable](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<bool> hasOwner = *done;
                if (probe != probes_)
                    return;
                if (!hasOwner.isError() && hasOwner.value()) {
                    setPresent(true);
                    return;
                }
                auto* listWatch =
                    new QDBusPendingCallWatcher(connection_.bus().asyncCall(activatable), this);
                QObject::connect(
                    listWatch, &QDBusPendingCallWatcher::finished, this,
                    [this, probe](QDBusPendingCallWatcher* listed) {
                        listed->deleteLater();
                        const QDBusPendingReply<QStringList> names = *listed;
                        if (probe != probes_)
                            return;
                        setPresent(!names.isError() && names.value().contains(kGeoclue));
                    });
            });
    }

    void setPresent(bool present) {
        if (present == present_)
            return;
        present_ = present;
        tellAccess();
    }

    DbusBusConnection& connection_;
    QString desktopId_;
    QDBusServiceWatcher owners_;
    Reports reports_;
    QString client_;
    std::optional<LocationReading> last_;
    bool present_ = true;
    bool denied_ = false;
    bool running_ = false;
    int requests_ = 0;
    int probes_ = 0;
};

LocationSourceGeoclue::LocationSourceGeoclue(Options options)
    : session_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                   options.systemBusAddress, "geoclue"),
               options) {}

LocationSourceGeoclue::~LocationSourceGeoclue() = default;

LocationSource::Access LocationSourceGeoclue::access() const {
    return session_->access();
}

std::optional<LocationReading> LocationSourceGeoclue::lastLocation() const {
    return session_->last();
}

void LocationSourceGeoclue::requestLocation() {
    session_->request();
}

void LocationSourceGeoclue::cancelRequest() {
    session_->cancel();
}

void LocationSourceGeoclue::setReports(Reports reports) {
    session_->setReports(std::move(reports));
}

}  // namespace korvane::platform

#include "location_source_geoclue.moc"
