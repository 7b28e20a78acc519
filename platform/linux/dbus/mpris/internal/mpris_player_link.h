#pragma once

// MprisPlayerLink: one music player's own connection to the session bus, made when the player
// appears. Its calls go out one at a time, in order, each waiting at most mpris::kCallTimeoutMs,
// so a player that never answers holds up its own calls only. Its PropertiesChanged signals
// arrive from the owner of its name alone (the bus filters them by sender). The connection takes
// no message larger than mpris::kMaxMessageBytes: a player that sends one, as a reply or a
// signal, ends its own connection and no other. The link is then lost for good: the call that
// met it and those waiting fail, and `lost` runs once.
//
// Main thread only; the callbacks run there, never from inside the call that asked.

#include <QDBusMessage>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/linux/dbus/dbus_client.h"

namespace korvane::platform::internal {

class MprisPlayerLink {
public:
    // `address`: the session bus, empty for the environment's. `name`: the player's bus name.
    MprisPlayerLink(const std::string& address, const QString& name,
                    std::function<void(const QDBusMessage&)> propertiesChanged,
                    std::function<void()> lost);
    ~MprisPlayerLink();
    MprisPlayerLink(const MprisPlayerLink&) = delete;
    MprisPlayerLink& operator=(const MprisPlayerLink&) = delete;

    bool isLost() const;
    // Sends `message`; `done` gets the reply, or an error message when the call fails, times out
    // or the link is lost.
    void call(QDBusMessage message, std::function<void(const QDBusMessage&)> done);

    class Connection;

private:
    DbusClient<Connection> connection_;
};

}  // namespace korvane::platform::internal
