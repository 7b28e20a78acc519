#pragma once

// DbusBusConnection: an adapter's connection to a D-Bus bus. Without an address it is the
// environment's standard bus (system or session), which Qt shares among all its users, unless
// the adapter asks for a connection of its own there; with an address (a test's private bus) it
// is always a connection of its own. A connection of its own has a name no other connection has
// and is closed with the object. Main thread only.

#include <QDBusConnection>
#include <QString>
#include <string>

namespace korvane::platform {

struct DbusConnectionOptions {
    // A connection of its own on the standard bus too: what one peer sends it (a message past
    // the limit below ends the connection that reads it) costs this adapter alone, never the
    // program's shared connection.
    bool own = false;
    // When set, the connection ends at the first message it receives that is larger: libdbus
    // reads that message's header only, so the message is never held in memory. Own connections
    // only.
    long maxMessageBytes = 0;
};

class DbusBusConnection {
public:
    enum class StandardBus { system, session };

    // `purpose` goes into the private connection's name ("korvane-<purpose>-<n>").
    DbusBusConnection(StandardBus standard, const std::string& address, const char* purpose,
                      DbusConnectionOptions options = {});
    ~DbusBusConnection();
    DbusBusConnection(const DbusBusConnection&) = delete;
    DbusBusConnection& operator=(const DbusBusConnection&) = delete;

    QDBusConnection& bus() { return connection_; }

private:
    QString name_;  // set for a private connection only
    QDBusConnection connection_;
};

}  // namespace korvane::platform
