#include "platform/linux/dbus/mounted_volumes_udisks.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QVariantMap>
#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"

namespace korvane::platform {

namespace {

const QString kUdisksService = QStringLiteral("org.freedesktop.UDisks2");
const QString kUdisksRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
constexpr int kUdisksListTimeoutMs = 5000;
// Unmounting flushes the drive's caches, which takes a while on a slow stick.
constexpr int kUdisksEjectTimeoutMs = 60000;

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

std::vector<std::string> mountPointsOf(const QVariantMap& filesystem) {
    return udisksMountPoints(qdbus_cast<QList<QByteArray>>(filesystem.value("MountPoints")));
}

}  // namespace

std::vector<std::string> udisksMountPoints(const QList<QByteArray>& points) {
    std::vector<std::string> result;
    for (QByteArray point : points) {
        while (point.endsWith('\0'))
            point.chop(1);
        if (!point.isEmpty())
            result.push_back(point.toStdString());
    }
    return result;
}

// The bus side: a QObject, so that UDisks2's signals reach its slots.
class MountedVolumesUdisks::Client final : public QObject {
    Q_OBJECT

public:
    explicit Client(DbusBusConnection& connection) : connection_(connection) {
        auto& bus = connection_.bus();
        bus.connect(kUdisksService, kUdisksRoot, kObjectManager, QStringLiteral("InterfacesAdded"),
                    this, SLOT(handleInterfacesAdded(QDBusMessage)));
        bus.connect(kUdisksService, kUdisksRoot, kObjectManager,
                    QStringLiteral("InterfacesRemoved"), this,
                    SLOT(handleInterfacesRemoved(QDBusMessage)));
        // Any of UDisks2's objects: an empty path matches them all.
        bus.connect(kUdisksService, QString(), kDBusPropertiesInterface,
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(handlePropertiesChanged(QDBusMessage)));
        auto call = QDBusMessage::createMethodCall(kUdisksService, kUdisksRoot, kObjectManager,
                                                   QStringLiteral("GetManagedObjects"));
        auto* watcher =
            new QDBusPendingCallWatcher(bus.asyncCall(call, kUdisksListTimeoutMs), this);
        QObject::connect(
            watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                    return;
                const auto objects = qdbus_cast<ManagedObjects>(reply.arguments().at(0));
                // What is mounted now was mounted before anyone watched.
                for (auto it = objects.begin(); it != objects.end(); ++it)
                    addInterfaces(it.key().path(), it.value(), false);
            });
    }

    Subscription watch(std::function<void(const std::string&, const MountedVolume&)> mounted,
                       std::function<void(const std::string&)> unmounted,
                       const std::shared_ptr<Client>& self) {
        const int id = nextId_++;
        watchers_[id] = {std::move(mounted), std::move(unmounted)};
        std::weak_ptr<Client> weak = self;
        return Subscription([weak, id] {
            if (auto client = weak.lock())
                client->watchers_.erase(id);
        });
    }

    std::optional<std::string> unmountAndEject(const std::string& location) {
        EjectTarget target;
        {
            const std::lock_guard lock(targetsMutex_);
            const auto found = targets_.find(location);
            if (found == targets_.end())
                return "Nothing is mounted at " + location;
            target = found->second;
        }
        QDBusConnection bus = connection_.bus();
        auto call = [&](const QString& path, const QString& interface,
                        const QString& member) -> std::optional<std::string> {
            auto message = QDBusMessage::createMethodCall(kUdisksService, path, interface, member);
            message << QVariantMap{};
            const auto reply = bus.call(message, QDBus::Block, kUdisksEjectTimeoutMs);
            if (reply.type() == QDBusMessage::ErrorMessage)
                return reply.errorMessage().toStdString();
            return std::nullopt;
        };
        if (auto failure = call(target.block, kFilesystem, QStringLiteral("Unmount")))
            return failure;
        if (target.drive.isEmpty())
            return std::nullopt;
        if (target.canEject)
            return call(target.drive, kDrive, QStringLiteral("Eject"));
        if (target.canPowerOff)
            return call(target.drive, kDrive, QStringLiteral("PowerOff"));
        return std::nullopt;
    }

private Q_SLOTS:
    void handleInterfacesAdded(const QDBusMessage& message) {
        const auto arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        addInterfaces(qdbus_cast<QDBusObjectPath>(arguments.at(0)).path(),
                      qdbus_cast<Interfaces>(arguments.at(1)), true);
    }

    void handleInterfacesRemoved(const QDBusMessage& message) {
        const auto arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QString path = qdbus_cast<QDBusObjectPath>(arguments.at(0)).path();
        const auto removed = qdbus_cast<QStringList>(arguments.at(1));
        auto object = objects_.find(path);
        if (object == objects_.end())
            return;
        if (removed.contains(kFilesystem))
            updateMountPoints(path, {}, true);
        for (const auto& interface : removed)
            object->second.remove(interface);
        if (object->second.isEmpty())
            objects_.erase(object);
    }

    void handlePropertiesChanged(const QDBusMessage& message) {
        const auto arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        const QString interface = arguments.at(0).toString();
        const auto changed = qdbus_cast<QVariantMap>(arguments.at(1));
        auto& properties = objects_[message.path()][interface];
        for (auto it = changed.begin(); it != changed.end(); ++it)
            properties.insert(it.key(), it.value());
        if (interface == kFilesystem && changed.contains("MountPoints"))
            updateMountPoints(message.path(), mountPointsOf(properties), true);
    }

private:
    struct EjectTarget {
        QString block;
        QString drive;  // empty: none
        bool canEject = false;
        bool canPowerOff = false;
    };

    void addInterfaces(const QString& path, const Interfaces& interfaces, bool announce) {
        auto& object = objects_[path];
        for (auto it = interfaces.begin(); it != interfaces.end(); ++it)
            object.insert(it.key(), it.value());
        if (interfaces.contains(kFilesystem))
            updateMountPoints(path, mountPointsOf(object.value(kFilesystem)), announce);
    }

    // Reports the mount points of the block device at `path` that came and went.
    void updateMountPoints(const QString& path, std::vector<std::string> now, bool announce) {
        std::vector<std::string> before = std::move(mountPoints_[path]);
        mountPoints_[path] = now;
        const auto has = [](const std::vector<std::string>& list, const std::string& point) {
            return std::find(list.begin(), list.end(), point) != list.end();
        };
        for (const auto& point : before) {
            if (has(now, point))
                continue;
            {
                const std::lock_guard lock(targetsMutex_);
                targets_.erase(point);
            }
            if (announce)
                tellUnmounted(point);
        }
        for (const auto& point : now) {
            if (has(before, point))
                continue;
            auto [volume, target] = describe(path);
            {
                const std::lock_guard lock(targetsMutex_);
                targets_[point] = target;
            }
            if (announce && volume)
                tellMounted(point, *volume);
        }
    }

    // The volume of the block device at `path` as reported, and how to eject it; no volume when
    // UDisks2 says to leave it out of user interfaces.
    std::pair<std::optional<MountedVolume>, EjectTarget> describe(const QString& path) const {
        const auto none = Interfaces{};
        const auto object = objects_.find(path);
        const Interfaces& interfaces = object == objects_.end() ? none : object->second;
        const QVariantMap block = interfaces.value(kBlock);
        const QString drivePath = qdbus_cast<QDBusObjectPath>(block.value("Drive")).path();
        const bool hasDrive = !drivePath.isEmpty() && drivePath != "/";
        QVariantMap drive;
        if (hasDrive) {
            const auto driveObject = objects_.find(drivePath);
            if (driveObject != objects_.end())
                drive = driveObject->second.value(kDrive);
        }
        EjectTarget target{path, hasDrive ? drivePath : QString(),
                           drive.value("Ejectable").toBool(), drive.value("CanPowerOff").toBool()};
        if (block.value("HintIgnore").toBool())
            return {std::nullopt, target};
        MountedVolume volume;
        if (block.contains("HintSystem"))
            volume.isInternal = block.value("HintSystem").toBool();
        // UDisks2 manages the computer's own block devices only.
        volume.isLocal = true;
        volume.isEjectable = drive.value("Removable").toBool() || target.canEject;
        const QString label = block.value("IdLabel").toString();
        if (!label.isEmpty())
            volume.localizedName = label.toStdString();
        bool sized = false;
        const qulonglong size = block.value("Size").toULongLong(&sized);
        if (sized && size > 0 && size <= static_cast<qulonglong>(INT64_MAX))
            volume.capacity = static_cast<std::int64_t>(size);
        // A block device with no drive behind it is a file's contents: a disk image.
        if (!hasDrive)
            volume.deviceProtocol = "Disk Image";
        else if (const QString bus = drive.value("ConnectionBus").toString(); !bus.isEmpty())
            volume.deviceProtocol = bus.toUpper().toStdString();
        return {volume, target};
    }

    void tellMounted(const std::string& point, const MountedVolume& volume) {
        for (auto& [id, watcher] : std::map(watchers_))
            watcher.first(point, volume);
    }
    void tellUnmounted(const std::string& point) {
        for (auto& [id, watcher] : std::map(watchers_))
            watcher.second(point);
    }

    DbusBusConnection& connection_;
    std::map<QString, Interfaces> objects_;
    std::map<QString, std::vector<std::string>> mountPoints_;
    std::map<int, std::pair<std::function<void(const std::string&, const MountedVolume&)>,
                            std::function<void(const std::string&)>>>
        watchers_;
    int nextId_ = 0;
    // Read by ejects on other threads.
    std::mutex targetsMutex_;
    std::map<std::string, EjectTarget> targets_;
};

MountedVolumesUdisks::MountedVolumesUdisks(std::string busAddress)
    : client_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                  busAddress, "udisks")) {}

MountedVolumesUdisks::~MountedVolumesUdisks() = default;

Subscription MountedVolumesUdisks::watch(
    std::function<void(const std::string&, const MountedVolume&)> mounted,
    std::function<void(const std::string&)> unmounted) {
    return client_->watch(std::move(mounted), std::move(unmounted), client_.shared());
}

std::optional<std::string> MountedVolumesUdisks::unmountAndEject(const std::string& location) {
    return client_->unmountAndEject(location);
}

}  // namespace korvane::platform

#include "mounted_volumes_udisks.moc"
