#pragma once

// StandInBusConnection: a stand-in service's own connection to a test's bus, under a name no other
// connection of the process takes (two stand-ins of one service never share one). A stand-in that
// serves an object on it names it as its first base, before QDBusVirtualObject: bases are made in
// order and destroyed in reverse, so the connection opens before the served object and closes only
// once that object is gone. Qt tells a connection that an object it serves is gone as the object
// goes, on the connection's own thread; a connection closed first could be handed that news after
// it was freed. Test code only; link Qt6::DBus.

#include <QDBusConnection>
#include <QString>
#include <atomic>
#include <string>

namespace korvane::platform::testing {

class StandInBusConnection {
public:
    // `purpose` starts the connection's name; a number makes it one of its own.
    StandInBusConnection(const QString& address, const QString& purpose)
        : name_(QStringLiteral("%1-%2").arg(purpose).arg(++made())),
          connection_(QDBusConnection::connectToBus(address, name_)) {}
    StandInBusConnection(const std::string& address, const QString& purpose)
        : StandInBusConnection(QString::fromStdString(address), purpose) {}
    ~StandInBusConnection() {
        // This handle goes first, so that the connection closes with the last one.
        connection_ = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name_);
    }
    StandInBusConnection(const StandInBusConnection&) = delete;
    StandInBusConnection& operator=(const StandInBusConnection&) = delete;

private:
    static std::atomic<int>& made() {
        static std::atomic<int> count{0};
        return count;
    }

    QString name_;

protected:
    QDBusConnection connection_;
};

}  // namespace korvane::platform::testing
