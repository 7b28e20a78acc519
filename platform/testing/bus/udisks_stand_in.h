#pragma once

// UdisksStandIn: the part of UDisks2 the program uses, on a bus the test chose (a
// PrivateSessionBus): the object manager's GetManagedObjects and InterfacesAdded, drives and
// their block devices, each block's filesystem MountPoints with PropertiesChanged, and the
// Filesystem.Unmount and Drive.Eject methods (an unmount of a `busy` block fails). Test code only;
// link Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class UdisksStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    using Interfaces = QMap<QString, QVariantMap>;
    using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

    explicit UdisksStandIn(const std::string& address)
        : StandInBusConnection(address, "udisks-stand-in") {
        qDBusRegisterMetaType<QList<QByteArray>>();
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
        ready_ = connection_.registerVirtualObject(kRoot, this, QDBusConnection::SubPath) &&
                 connection_.registerService("org.freedesktop.UDisks2");
    }
    ~UdisksStandIn() override { connection_.unregisterObject(kRoot); }
    UdisksStandIn(const UdisksStandIn&) = delete;
    UdisksStandIn& operator=(const UdisksStandIn&) = delete;

    bool ready() const { return ready_; }

    // Adds the block device `name` (with a filesystem, nothing mounted) and, unless `drive` is
    // empty, its drive of that name; announced with InterfacesAdded.
    void addBlock(const QString& name, const QString& drive, QVariantMap block,
                  const QVariantMap& driveProperties = {}) {
        if (!drive.isEmpty()) {
            const QString drivePath = QString(kRoot) + "/drives/" + drive;
            add(drivePath, {{"org.freedesktop.UDisks2.Drive", driveProperties}});
            block["Drive"] = QVariant::fromValue(QDBusObjectPath(drivePath));
        } else {
            block["Drive"] = QVariant::fromValue(QDBusObjectPath("/"));
        }
        add(blockPath(name), {{"org.freedesktop.UDisks2.Block", block},
                              {"org.freedesktop.UDisks2.Filesystem",
                               {{"MountPoints", QVariant::fromValue(QList<QByteArray>{})}}}});
    }

    // Sets the block's mount points (none: unmounted) and sends PropertiesChanged.
    void setMountPoints(const QString& name, const std::vector<std::string>& points) {
        QList<QByteArray> values;
        for (const auto& point : points)
            values.push_back(QByteArray(point.c_str(), static_cast<int>(point.size() + 1)));
        const QString path = blockPath(name);
        objects_[QDBusObjectPath(path)]["org.freedesktop.UDisks2.Filesystem"]["MountPoints"] =
            QVariant::fromValue(values);
        auto signal = QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        signal << QString("org.freedesktop.UDisks2.Filesystem")
               << QVariantMap{{"MountPoints", QVariant::fromValue(values)}} << QStringList();
        connection_.send(signal);
    }

    std::set<QString> busy;          // block names whose unmount fails
    std::vector<std::string> calls;  // "Unmount <block>", "Eject <drive>"
    std::atomic<int> listings{0};    // GetManagedObjects answered

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == "GetManagedObjects") {
            ++listings;
            connection.send(message.createReply(QVariant::fromValue(objects_)));
            return true;
        }
        const QString name = message.path().section('/', -1);
        if (member == "Unmount") {
            calls.push_back("Unmount " + name.toStdString());
            if (busy.count(name)) {
                connection.send(message.createErrorReply("org.freedesktop.UDisks2.Error.DeviceBusy",
                                                         "Target is busy"));
                return true;
            }
            setMountPoints(name, {});
            connection.send(message.createReply());
            return true;
        }
        if (member == "Eject" || member == "PowerOff") {
            calls.push_back(member.toStdString() + " " + name.toStdString());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    static constexpr const char* kRoot = "/org/freedesktop/UDisks2";

    static QString blockPath(const QString& name) {
        return QString(kRoot) + "/block_devices/" + name;
    }

    void add(const QString& path, const Interfaces& interfaces) {
        objects_[QDBusObjectPath(path)] = interfaces;
        auto signal = QDBusMessage::createSignal(kRoot, "org.freedesktop.DBus.ObjectManager",
                                                 "InterfacesAdded");
        signal << QVariant::fromValue(QDBusObjectPath(path)) << QVariant::fromValue(interfaces);
        connection_.send(signal);
    }

    ManagedObjects objects_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
