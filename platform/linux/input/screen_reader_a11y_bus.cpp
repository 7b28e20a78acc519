#include "platform/linux/input/screen_reader_a11y_bus.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/dbus_property_read.h"

namespace korvane::platform {

namespace {

const QString kA11yBusService = QStringLiteral("org.a11y.Bus");
const QString kA11yBusPath = QStringLiteral("/org/a11y/bus");
const QString kA11yStatus = QStringLiteral("org.a11y.Status");
const QString kScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");
constexpr int kA11yBusCallTimeoutMs = 5000;

}  // namespace

class ScreenReaderA11yBus::Client final : public QObject {
    Q_OBJECT

public:
    explicit Client(const std::string& busAddress)
        : connection_(DbusBusConnection::StandardBus::session, busAddress, "screen-reader"),
          owners_(kA11yBusService, connection_.bus(), QDBusServiceWatcher::WatchForOwnerChange) {
        connection_.bus().connect(kA11yBusService, kA11yBusPath, kDBusPropertiesInterface,
                                  QStringLiteral("PropertiesChanged"), this,
                                  SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        QObject::connect(&owners_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& owner) {
                             if (owner.isEmpty()) {
                                 ++asks_;  // an answer still on its way is of the launcher gone
                                 running_ = false;
                             } else {
                                 ask();
                             }
                         });
        ask();
    }

    bool running() const { return running_; }

private Q_SLOTS:
    void handlePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList&) {
        if (interface != kA11yStatus || !changed.contains(kScreenReaderEnabled))
            return;
        running_ = changed.value(kScreenReaderEnabled).toBool();
    }

private:
    void ask() {
        const int asked = ++asks_;
        readDbusProperty(connection_.bus(), kA11yBusService, kA11yBusPath, kA11yStatus,
                         kScreenReaderEnabled, kA11yBusCallTimeoutMs, this,
                         [this, asked](const std::optional<QVariant>& value) {
                             // An older question's answer, or no launcher: nothing to learn.
                             if (asked != asks_ || !value)
                                 return;
                             running_ = value->toBool();
                         });
    }

    DbusBusConnection connection_;
    QDBusServiceWatcher owners_;
    bool running_ = false;
    int asks_ = 0;
};

ScreenReaderA11yBus::ScreenReaderA11yBus(std::string busAddress)
    : client_(std::make_unique<Client>(busAddress)) {}

ScreenReaderA11yBus::~ScreenReaderA11yBus() = default;

bool ScreenReaderA11yBus::isRunning() const {
    return client_->running();
}

}  // namespace korvane::platform

#include "screen_reader_a11y_bus.moc"
