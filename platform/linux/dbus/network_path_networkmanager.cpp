#include "platform/linux/dbus/network_path_networkmanager.h"

#include <QDBusConnection>
#include <QVariantMap>
#include <map>
#include <optional>
#include <vector>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/dbus_property_read.h"

namespace korvane::platform {

namespace {

const QString kNetworkManagerService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNetworkManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kNetworkPathNetworkmanagerInterface =
    QStringLiteral("org.freedesktop.NetworkManager");
const QString kMetered = QStringLiteral("Metered");
constexpr int kNetworkManagerCallTimeoutMs = 5000;

}  // namespace

NetworkPath networkPathForMetered(std::uint32_t metered) {
    // NM_METERED_YES and NM_METERED_GUESS_YES.
    return NetworkPath{metered == 1 || metered == 3, false};
}

// The bus side: a QObject, so that NetworkManager's signal reaches its slot.
class NetworkPathMonitorNetworkManager::Client final : public QObject {
    Q_OBJECT

public:
    explicit Client(DbusBusConnection& connection) : connection_(connection) {
        connection_.bus().connect(kNetworkManagerService, kNetworkManagerPath,
                                  kDBusPropertiesInterface, QStringLiteral("PropertiesChanged"),
                                  this,
                                  SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
        readDbusProperty(connection_.bus(), kNetworkManagerService, kNetworkManagerPath,
                         kNetworkPathNetworkmanagerInterface, kMetered,
                         kNetworkManagerCallTimeoutMs, this,
                         [this](const std::optional<QVariant>& value) {
                             // No NetworkManager (or no answer): nothing says the path costs.
                             const auto metered = value ? value->toUInt() : 0U;
                             // A change signalled meanwhile is newer than this answer.
                             if (!path_)
                                 publish(networkPathForMetered(metered));
                         });
    }
    ~Client() override = default;

    Subscription watch(std::function<void(NetworkPath)> update,
                       const std::shared_ptr<Client>& self) {
        const int id = nextId_++;
        watchers_[id] = update;
        if (path_)
            update(*path_);
        std::weak_ptr<Client> weak = self;
        return Subscription([weak, id] {
            if (auto client = weak.lock())
                client->watchers_.erase(id);
        });
    }

private Q_SLOTS:
    void handlePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                 const QStringList&) {
        if (interface != kNetworkPathNetworkmanagerInterface || !changed.contains(kMetered))
            return;
        publish(networkPathForMetered(changed.value(kMetered).toUInt()));
    }

private:
    void publish(NetworkPath path) {
        const bool news = !path_ || *path_ != path;
        path_ = path;
        if (!news)
            return;
        std::vector<std::function<void(NetworkPath)>> updates;
        for (const auto& [id, update] : watchers_)
            updates.push_back(update);
        for (const auto& update : updates)
            update(path);
    }

    DbusBusConnection& connection_;
    std::optional<NetworkPath> path_;
    std::map<int, std::function<void(NetworkPath)>> watchers_;
    int nextId_ = 0;
};

NetworkPathMonitorNetworkManager::NetworkPathMonitorNetworkManager(std::string busAddress)
    : client_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                  busAddress, "network-path")) {}

NetworkPathMonitorNetworkManager::~NetworkPathMonitorNetworkManager() = default;

Subscription NetworkPathMonitorNetworkManager::watch(std::function<void(NetworkPath)> update) {
    return client_->watch(std::move(update), client_.shared());
}

}  // namespace korvane::platform

#include "network_path_networkmanager.moc"
