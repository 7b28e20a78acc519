#pragma once

// The messages the notification monitor reads off the session bus: a Notify call to the
// freedesktop notification server, GTK's AddNotification call, and the server's answer with a
// banner's id. Texts are cut at kNotificationTextLimit bytes where a character ends, a desktop
// entry longer than a file name counts as absent, and a message of another shape reads as none.
// Pure over the message; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/notification_monitor.h"

struct DBusMessage;

namespace korvane::platform::internal {

inline constexpr std::size_t kNotificationTextLimit = 64 * 1024;

// A Notify call as read: its notification (without an id or an icon file), the banner it replaces
// (0: a new one) and the icon it names as sent (an icon name, a path or a file URI; empty: none).
struct NotifyCall {
    SentNotification notification;
    std::uint32_t replaces = 0;
    std::string icon;
};

std::optional<NotifyCall> notifyCallOf(DBusMessage* message);
// The application's id is its desktop entry's; a second notification of the same ids replaces the
// first, so the pair (with the sender) is the banner's id.
std::optional<SentNotification> gtkNotificationOf(DBusMessage* message);
// The banner id the server answered a Notify call with; none for another message.
std::optional<std::uint32_t> answeredID(DBusMessage* message);

}  // namespace korvane::platform::internal
