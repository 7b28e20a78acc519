#include "platform/linux/dbus/power_saver_profile_dbus.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QVariantMap>
#include <array>
#include <optional>
#include <vector>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/dbus_property_read.h"

namespace korvane::platform {

namespace {

const QString kActiveProfile = QStringLiteral("ActiveProfile");
const QString kPowerSaver = QStringLiteral("power-saver");
constexpr int kPowerProfilesCallTimeoutMs = 5000;

struct PowerProfilesName {
    const char* service;  // also its interface
    const char* path;
};

constexpr std::array<PowerProfilesName, 2> kPowerProfilesNames{{
    {"net.hadess.PowerProfiles", "/net/hadess/PowerProfiles"},
    {"org.freedesktop.UPower.PowerProfiles", "/org/freedesktop/UPower/PowerProfiles"},
}};

}  // namespace

// One of the daemon's names: its active profile as last heard, none while nobody owns it.
class PowerProfileSource final : public QObject {
    Q_OBJECT

public:
    PowerProfileSource(QDBusConnection& bus, PowerProfilesName name, std::function<void()> heard)
        : bus_(bus),
          service_(QString::fromLatin1(name.service)),
          path_(QString::fromLatin1(name.path)),
          heard_(std::move(heard)),
          owners_(service_, bus_, QDBusServiceWatcher::WatchForOwnerChange) {
        bus_.connect(service_, path_, kDBusPropertiesInterface, QStringLiteral("PropertiesChanged"),
                     this, SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             if (owner.isEmpty()) {
                                 store(std::nullopt);
                             } else {
                                 ask();
                             }
                         });
        ask();
    }

    const std::optional<QString>& profile() const { return profile_; }

private Q_SLOTS:
    void handlePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList&) {
        if (interface != service_ || !changed.contains(kActiveProfile))
            return;
        store(changed.value(kActiveProfile).toString());
    }

private:
    void ask() {
        const int asked = ++asks_;
        readDbusProperty(bus_, service_, path_, service_, kActiveProfile,
                         kPowerProfilesCallTimeoutMs, this,
                         [this, asked](const std::optional<QVariant>& value) {
                             // An older question's answer, or no daemon: nothing to learn.
                             if (asked != asks_ || !value)
                                 return;
                             store(value->toString());
                         });
    }

    void store(std::optional<QString> profile) {
        if (profile == profile_)
            return;
        profile_ = std::move(profile);
        heard_();
    }

    QDBusConnection& bus_;
    QString service_;
    QString path_;
    std::function<void()> heard_;
    QDBusServiceWatcher owners_;
    std::optional<QString> profile_;
    int asks_ = 0;
};

class PowerSaverProfileDbus::Client {
public:
    explicit Client(const std::string& busAddress)
        : connection_(DbusBusConnection::StandardBus::system, busAddress, "power-profiles") {
        for (const PowerProfilesName& name : kPowerProfilesNames) {
            sources_.push_back(
                std::make_unique<PowerProfileSource>(connection_.bus(), name, [this] { heard(); }));
        }
    }

    Observable<bool>& on() { return on_; }

private:
    void heard() {
        bool on = false;
        for (const auto& source : sources_)
            on = on || source->profile() == kPowerSaver;
        on_.set(on);  // tells only a change
    }

    DbusBusConnection connection_;
    std::vector<std::unique_ptr<PowerProfileSource>> sources_;
    Observable<bool> on_{false};
};

PowerSaverProfileDbus::PowerSaverProfileDbus(std::string busAddress)
    : client_(std::make_unique<Client>(busAddress)) {}

PowerSaverProfileDbus::~PowerSaverProfileDbus() = default;

bool PowerSaverProfileDbus::isOn() const {
    return client_->on().get();
}

Subscription PowerSaverProfileDbus::onChange(std::function<void()> changed) {
    return client_->on().subscribe([changed = std::move(changed)](const bool&) { changed(); },
                                   false);
}

}  // namespace korvane::platform

#include "power_saver_profile_dbus.moc"
