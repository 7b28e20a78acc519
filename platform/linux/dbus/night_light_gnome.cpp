#include "platform/linux/dbus/night_light_gnome.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>
#include <cmath>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/dbus_property_read.h"
#include "platform/linux/display/gsettings_flag.h"

namespace korvane::platform {

namespace {

const QString kColorService = QStringLiteral("org.gnome.SettingsDaemon.Color");
const QString kColorPath = QStringLiteral("/org/gnome/SettingsDaemon/Color");
const QString kActive = QStringLiteral("NightLightActive");
const QString kDisabledUntilTomorrow = QStringLiteral("DisabledUntilTomorrow");
constexpr const char* kColorSchema = "org.gnome.settings-daemon.plugins.color";
constexpr int kColorCallTimeoutMs = 5000;

// GNOME's schedule: the sunrise, or the end of its own hours ("night-light-schedule-to", in
// hours of the day: 6.5 is 6:30).
NightLightReading scheduledReading(bool active) {
    NightLightReading reading{.isOn = active, .ends = NightLightReading::Ends::atSunrise};
    if (readGSettingsFlag(kColorSchema, "night-light-schedule-automatic").value_or(true))
        return reading;
    const std::optional<double> end = readGSettingsNumber(kColorSchema, "night-light-schedule-to");
    if (!end || !std::isfinite(*end) || *end < 0 || *end >= 24)
        return reading;
    const int minutes = static_cast<int>(std::lround(*end * 60)) % (24 * 60);
    reading.ends = NightLightReading::Ends::atScheduleEnd;
    reading.endHour = minutes / 60;
    reading.endMinute = minutes % 60;
    return reading;
}

}  // namespace

class NightLightGnome::Client final : public QObject {
    Q_OBJECT

public:
    explicit Client(const std::string& busAddress)
        : connection_(DbusBusConnection::StandardBus::session, busAddress, "night-light"),
          owners_(kColorService, connection_.bus(), QDBusServiceWatcher::WatchForOwnerChange) {
        connection_.bus().connect(kColorService, kColorPath, kDBusPropertiesInterface,
                                  QStringLiteral("PropertiesChanged"), this,
                                  SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             if (owner.isEmpty())
                                 store(std::nullopt);
                             else
                                 ask();
                         });
        ask();
    }

    Observable<std::optional<bool>>& active() { return active_; }

    void setDisabledUntilTomorrow(bool disabled) {
        auto call = QDBusMessage::createMethodCall(kColorService, kColorPath,
                                                   kDBusPropertiesInterface, QStringLiteral("Set"));
        call << kColorService << kDisabledUntilTomorrow
             << QVariant::fromValue(QDBusVariant(disabled));
        auto* watcher = new QDBusPendingCallWatcher(
            connection_.bus().asyncCall(call, kColorCallTimeoutMs), this);
        // The plugin answers with PropertiesChanged; asking again covers one that does not.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             ask();
                         });
    }

private Q_SLOTS:
    void handlePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList& invalidated) {
        if (interface != kColorService)
            return;
        if (changed.contains(kActive))
            store(changed.value(kActive).toBool());
        else if (invalidated.contains(kActive))
            ask();
    }

private:
    void ask() {
        const int asked = ++asks_;
        readDbusProperty(connection_.bus(), kColorService, kColorPath, kColorService, kActive,
                         kColorCallTimeoutMs, this,
                         [this, asked](const std::optional<QVariant>& answer) {
                             if (asked != asks_)
                                 return;
                             // No plugin, or one that does not say: no night light of GNOME's.
                             const QVariant value = answer.value_or(QVariant());
                             if (value.metaType().id() != QMetaType::Bool)
                                 store(std::nullopt);
                             else
                                 store(value.toBool());
                         });
    }

    void store(std::optional<bool> active) { active_.set(active); }

    DbusBusConnection connection_;
    QDBusServiceWatcher owners_;
    Observable<std::optional<bool>> active_;
    int asks_ = 0;
};

NightLightGnome::NightLightGnome(std::string busAddress)
    : client_(std::make_unique<Client>(busAddress)) {}

NightLightGnome::~NightLightGnome() = default;

std::optional<NightLightReading> NightLightGnome::reading() const {
    const std::optional<bool> active = client_->active().get();
    if (!active)
        return std::nullopt;
    return scheduledReading(*active);
}

void NightLightGnome::setOn(bool on) {
    if (!client_->active().get())
        return;
    if (on && readGSettingsFlag(kColorSchema, "night-light-enabled") == false)
        writeGSettingsFlag(kColorSchema, "night-light-enabled", true);
    client_->setDisabledUntilTomorrow(!on);
}

Subscription NightLightGnome::observe(std::function<void()> changed) {
    return client_->active().subscribe(
        [changed = std::move(changed)](const std::optional<bool>&) { changed(); }, false);
}

}  // namespace korvane::platform

#include "night_light_gnome.moc"
