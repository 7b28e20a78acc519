#include "platform/linux/dbus/internal/dbus_message_limit.h"

#include <dbus/dbus.h>

namespace korvane::platform::internal {

void limitDbusMessageSize(QDBusConnection& connection, long maxBytes) {
    // Qt's connection is libdbus's underneath, and libdbus locks the connection for the call.
    if (auto* raw = static_cast<DBusConnection*>(connection.internalPointer()))
        dbus_connection_set_max_message_size(raw, maxBytes);
}

}  // namespace korvane::platform::internal
