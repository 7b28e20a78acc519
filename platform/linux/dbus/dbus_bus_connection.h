#pragma once

// DbusBusConnection: an adapter's connection to a D-Bus bus. Without an address it is the
// environment's standard bus (system or session), which Qt shares among all its users; with one
// (a test's private bus) it is a connection of its own, under a name no other connection has,
// closed with the object. Main thread only.

#include <QDBusConnection>
#include <QString>
#include <string>

namespace korvane::platform {

class DbusBusConnection {
public:
    enum class StandardBus { system, session };

    // `purpose` goes into the private connection's name ("korvane-<purpose>-<n>").
    DbusBusConnection(StandardBus standard, const std::string& address, const char* purpose);
    ~DbusBusConnection();
    DbusBusConnection(const DbusBusConnection&) = delete;
    DbusBusConnection& operator=(const DbusBusConnection&) = delete;

    QDBusConnection& bus() { return connection_; }

private:
    QString name_;  // set for a private connection only
    QDBusConnection connection_;
};

}  // namespace korvane::platform
