#pragma once

// FileManagerStandIn: the part of a file manager the program asks to show files, on a bus the test
// chose (a PrivateSessionBus): it owns org.freedesktop.FileManager1 and records the URIs of each
// ShowItems and ShowFolders call. Test code only; link Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class FileManagerStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    explicit FileManagerStandIn(const std::string& address)
        : StandInBusConnection(address, "file-manager-stand-in") {
        ready_ = connection_.registerVirtualObject(kPath, this) &&
                 connection_.registerService("org.freedesktop.FileManager1");
    }
    ~FileManagerStandIn() override { connection_.unregisterObject(kPath); }
    FileManagerStandIn(const FileManagerStandIn&) = delete;
    FileManagerStandIn& operator=(const FileManagerStandIn&) = delete;

    bool ready() const { return ready_; }
    // The URIs of each ShowItems call, in order, and of each ShowFolders call.
    const std::vector<QStringList>& shown() const { return shown_; }
    const std::vector<QStringList>& folders() const { return folders_; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.FileManager1" ||
            (message.member() != "ShowItems" && message.member() != "ShowFolders") ||
            message.arguments().size() != 2)
            return false;
        (message.member() == "ShowItems" ? shown_ : folders_)
            .push_back(message.arguments().at(0).toStringList());
        connection.send(message.createReply());
        return true;
    }

private:
    static constexpr const char* kPath = "/org/freedesktop/FileManager1";
    bool ready_ = false;
    std::vector<QStringList> shown_;
    std::vector<QStringList> folders_;
};

}  // namespace korvane::platform::testing
