#pragma once

// The largest message a Qt D-Bus connection takes: past it, libdbus ends the connection as soon
// as it has read the message's header (Qt offers no setting of its own). Main thread.

#include <QDBusConnection>

namespace korvane::platform::internal {

void limitDbusMessageSize(QDBusConnection& connection, long maxBytes);

}  // namespace korvane::platform::internal
