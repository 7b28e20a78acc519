#pragma once

// GeoclueStandIn: the part of GeoClue 2 the program speaks to, on a bus the test chose: the
// Manager's GetClient, one client (DesktopId and RequestedAccuracyLevel set through Properties,
// Start, Stop) that sends LocationUpdated for a location object at Start, and that location's
// Latitude, Longitude, Accuracy and Timestamp. With `refuse` set, Start answers AccessDenied as
// the service's agent does for a program the user did not allow; with `answer` false, Start
// succeeds but no location comes. Test code only; link Qt6::DBus and run a QCoreApplication.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QTimer>
#include <QVariantMap>
#include <string>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class GeoclueStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    double latitude = 38.72;
    double longitude = -9.14;
    quint64 timestampSeconds = 0;  // 0: the moment of Start
    bool refuse = false;
    bool answer = true;
    int clients = 0;
    int starts = 0;
    int stops = 0;
    QString desktopId;
    unsigned accuracy = 0;

    explicit GeoclueStandIn(const std::string& address)
        : StandInBusConnection(address, "geoclue-stand-in") {
        ready_ = connection_.registerVirtualObject(kRoot, this, QDBusConnection::SubPath) &&
                 connection_.registerService("org.freedesktop.GeoClue2");
    }
    ~GeoclueStandIn() override {
        connection_.unregisterService("org.freedesktop.GeoClue2");
        connection_.unregisterObject(kRoot, QDBusConnection::UnregisterTree);
    }
    GeoclueStandIn(const GeoclueStandIn&) = delete;
    GeoclueStandIn& operator=(const GeoclueStandIn&) = delete;

    bool ready() const { return ready_; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString path = message.path();
        const QString member = message.member();
        const auto arguments = message.arguments();
        if (path == kRoot + "/Manager" && member == "GetClient") {
            ++clients;
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kClient))));
            return true;
        }
        if (path == kClient && member == "Set" && arguments.size() == 3) {
            const QVariant value = arguments[2].value<QDBusVariant>().variant();
            if (arguments[1].toString() == "DesktopId")
                desktopId = value.toString();
            else if (arguments[1].toString() == "RequestedAccuracyLevel")
                accuracy = value.toUInt();
            connection.send(message.createReply());
            return true;
        }
        if (path == kClient && member == "Start") {
            ++starts;
            if (refuse) {
                connection.send(message.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                                         "The user refused the location."));
                return true;
            }
            connection.send(message.createReply());
            if (answer)
                QTimer::singleShot(0, this, [this] {
                    auto updated = QDBusMessage::createSignal(
                        kClient, "org.freedesktop.GeoClue2.Client", "LocationUpdated");
                    updated << QVariant::fromValue(QDBusObjectPath("/"))
                            << QVariant::fromValue(QDBusObjectPath(kLocation));
                    connection_.send(updated);
                });
            return true;
        }
        if (path == kClient && member == "Stop") {
            ++stops;
            connection.send(message.createReply());
            return true;
        }
        if (path == kLocation && member == "GetAll") {
            QDBusArgument stamp;
            stamp.beginStructure();
            stamp << (timestampSeconds != 0
                          ? timestampSeconds
                          : static_cast<quint64>(QDateTime::currentSecsSinceEpoch()))
                  << quint64(0);
            stamp.endStructure();
            connection.send(
                message.createReply(QVariantMap{{"Latitude", latitude},
                                                {"Longitude", longitude},
                                                {"Accuracy", 10000.0},
                                                {"Timestamp", QVariant::fromValue(stamp)}}));
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                 "Not offered by the stand-in"));
        return true;
    }

private:
    inline static const QString kRoot = "/org/freedesktop/GeoClue2";
    inline static const QString kClient = "/org/freedesktop/GeoClue2/Client/1";
    inline static const QString kLocation = "/org/freedesktop/GeoClue2/Location/1";

    bool ready_ = false;
};

}  // namespace korvane::platform::testing
