// libFuzzer target for the notification monitor's readers: the bytes are a D-Bus message as the
// session bus delivers it to the monitor (libdbus's wire form), read by the same functions as the
// monitor's thread reads each message. Nothing may crash, and every text handed on is valid UTF-8
// of at most 64 KB (cut where a character ends), with a desktop entry of at most 255 bytes. Build
// it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <dbus/dbus.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/text/utf8_sequence.h"
#include "platform/linux/dbus/internal/notification_calls.h"

using namespace korvane;
using namespace korvane::platform;

namespace {

void checkText(const std::string& text, std::size_t limit, const char* what) {
    bool valid = text.size() <= limit;
    for (std::size_t i = 0; valid && i < text.size();) {
        const auto [length, ok] = utf8SequenceAt(text, i);
        valid = ok;
        i += length;
    }
    if (!valid) {
        std::fprintf(stderr, "the %s is %zu bytes, or no UTF-8\n", what, text.size());
        std::abort();
    }
}

void checkNotification(const SentNotification& notification) {
    checkText(notification.appName, internal::kNotificationTextLimit, "application name");
    checkText(notification.summary, internal::kNotificationTextLimit, "title");
    checkText(notification.body, internal::kNotificationTextLimit, "body");
    checkText(notification.desktopEntry, 255, "desktop entry");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 24)
        return 0;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* message =
        dbus_message_demarshal(reinterpret_cast<const char*>(data), static_cast<int>(size), &error);
    if (!message) {
        dbus_error_free(&error);
        return 0;
    }
    if (const auto call = internal::notifyCallOf(message))
        checkNotification(call->notification);
    if (const auto gtk = internal::gtkNotificationOf(message))
        checkNotification(*gtk);
    (void)internal::answeredID(message);
    dbus_message_unref(message);
    return 0;
}
