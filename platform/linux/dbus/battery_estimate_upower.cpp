#include "platform/linux/dbus/battery_estimate_upower.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>
#include <utility>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"

namespace korvane::platform {

namespace {

const QString kUPowerService = QStringLiteral("org.freedesktop.UPower");
const QString kDisplayDevicePath = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString kTimeToEmpty = QStringLiteral("TimeToEmpty");
const QString kTimeToFull = QStringLiteral("TimeToFull");
constexpr int kUPowerCallTimeoutMs = 5000;

// UPower says 0 while it has no estimate; a value that is no whole number says nothing either.
std::optional<long long> upowerEstimateSeconds(const QVariant& value) {
    bool isNumber = false;
    const long long seconds = value.toLongLong(&isNumber);
    if (!isNumber || seconds <= 0)
        return std::nullopt;
    return seconds;
}

}  // namespace

class BatteryEstimateUPower::Client final : public QObject {
    Q_OBJECT

public:
    struct Estimate {
        std::optional<long long> toEmpty;
        std::optional<long long> toFull;

        bool operator==(const Estimate&) const = default;
    };

    explicit Client(DbusBusConnection& connection)
        : connection_(connection),
          owners_(kUPowerService, connection_.bus(), QDBusServiceWatcher::WatchForOwnerChange) {
        connection_.bus().connect(kUPowerService, kDisplayDevicePath, kDBusPropertiesInterface,
                                  QStringLiteral("PropertiesChanged"), this,
                                  SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             if (owner.isEmpty()) {
                                 ++asks_;  // an answer still on its way is of the one that left
                                 estimate_.set(Estimate{});
                             } else {
                                 ask();
                             }
                         });
        ask();
    }

    Observable<Estimate>& estimate() { return estimate_; }

private Q_SLOTS:
    void handlePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList&) {
        if (interface != kDeviceInterface)
            return;
        store(changed);
    }

private:
    void ask() {
        auto call = QDBusMessage::createMethodCall(
            kUPowerService, kDisplayDevicePath, kDBusPropertiesInterface, QStringLiteral("GetAll"));
        call << kDeviceInterface;
        const int asked = ++asks_;
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(call, kUPowerCallTimeoutMs), this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this, asked](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             const QDBusPendingReply<QVariantMap> reply = *finished;
                             if (asked != asks_ || reply.isError())
                                 return;
                             store(reply.value());
                         });
    }

    // Takes the estimates `properties` carries; one it does not carry stays as it was.
    void store(const QVariantMap& properties) {
        Estimate next = estimate_.get();
        if (properties.contains(kTimeToEmpty))
            next.toEmpty = upowerEstimateSeconds(properties.value(kTimeToEmpty));
        if (properties.contains(kTimeToFull))
            next.toFull = upowerEstimateSeconds(properties.value(kTimeToFull));
        estimate_.set(next);  // tells only a change
    }

    DbusBusConnection& connection_;
    QDBusServiceWatcher owners_;
    Observable<Estimate> estimate_{Estimate{}};
    int asks_ = 0;
};

BatteryEstimateUPower::BatteryEstimateUPower(std::string busAddress)
    : client_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                  busAddress, "upower")) {}

BatteryEstimateUPower::~BatteryEstimateUPower() = default;

std::optional<long long> BatteryEstimateUPower::secondsToEmpty() const {
    return client_->estimate().get().toEmpty;
}

std::optional<long long> BatteryEstimateUPower::secondsToFull() const {
    return client_->estimate().get().toFull;
}

Subscription BatteryEstimateUPower::onChange(std::function<void()> changed) {
    return client_->estimate().subscribe(
        [changed = std::move(changed)](const Client::Estimate&) { changed(); }, false);
}

}  // namespace korvane::platform

#include "battery_estimate_upower.moc"
