#include "platform/linux/dbus/internal/notification_calls.h"

#include <dbus/dbus.h>

#include <optional>
#include <string_view>

#include "core/text/utf8_sequence.h"

namespace korvane::platform::internal {
namespace {

// The next argument as text, cut at the limit where a character ends (the bus hands over valid
// UTF-8 only); false when it is no string.
bool nextText(DBusMessageIter& args, std::string& text) {
    if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return false;
    const char* value = nullptr;
    dbus_message_iter_get_basic(&args, &value);
    const std::string_view whole(value ? value : "");
    text.assign(whole.substr(0, utf8PrefixLength(whole, kNotificationTextLimit)));
    dbus_message_iter_next(&args);
    return true;
}

// The variant under `wanted` in a dictionary of variants (a{sv}); none when it has none. A peer
// may send any number of entries: no more than 256 are read.
std::optional<DBusMessageIter> dictionaryVariantOf(DBusMessageIter& hints,
                                                   std::string_view wanted) {
    if (dbus_message_iter_get_arg_type(&hints) != DBUS_TYPE_ARRAY)
        return std::nullopt;
    DBusMessageIter entries;
    dbus_message_iter_recurse(&hints, &entries);
    for (int seen = 0;
         dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY && seen < 256;
         ++seen, dbus_message_iter_next(&entries)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&entries, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING)
            continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        if (!key || std::string_view(key) != wanted || !dbus_message_iter_next(&entry) ||
            dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT)
            continue;
        DBusMessageIter variant;
        dbus_message_iter_recurse(&entry, &variant);
        return variant;
    }
    return std::nullopt;
}

// The text under `wanted` in a dictionary of variants, at most `limit` bytes; empty when it has
// none, not as text, or longer.
std::string dictionaryTextOf(DBusMessageIter& hints, std::string_view wanted, std::size_t limit) {
    std::optional<DBusMessageIter> variant = dictionaryVariantOf(hints, wanted);
    std::string text;
    if (variant && nextText(*variant, text) && text.size() <= limit)
        return text;
    return {};
}

// The byte under `wanted` in a dictionary of variants; none when it has none, or not as a byte.
std::optional<unsigned char> dictionaryByteOf(DBusMessageIter& hints, std::string_view wanted) {
    std::optional<DBusMessageIter> variant = dictionaryVariantOf(hints, wanted);
    if (!variant || dbus_message_iter_get_arg_type(&*variant) != DBUS_TYPE_BYTE)
        return std::nullopt;
    unsigned char value = 0;
    dbus_message_iter_get_basic(&*variant, &value);
    return value;
}

// A desktop entry id is a file name.
constexpr std::size_t kDesktopEntryLimit = 255;
// The protocol's urgency of an alert that stays until it is answered.
constexpr unsigned char kCriticalUrgency = 2;

}  // namespace

// The notification of a Notify call; none for another message or a malformed call.
std::optional<NotifyCall> notifyCallOf(DBusMessage* message) {
    if (!dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify"))
        return std::nullopt;
    DBusMessageIter args;
    if (!dbus_message_iter_init(message, &args))
        return std::nullopt;
    NotifyCall call;
    SentNotification& notification = call.notification;
    if (!nextText(args, notification.appName) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return std::nullopt;
    dbus_uint32_t replaces = 0;
    dbus_message_iter_get_basic(&args, &replaces);
    call.replaces = replaces;
    dbus_message_iter_next(&args);
    if (!nextText(args, call.icon) || !nextText(args, notification.summary) ||
        !nextText(args, notification.body))
        return std::nullopt;
    // The actions, then the hints.
    if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_ARRAY)
        dbus_message_iter_next(&args);
    notification.desktopEntry = dictionaryTextOf(args, "desktop-entry", kDesktopEntryLimit);
    // A critical alert stays until answered, and so does one that asks never to expire (0).
    bool waits = dictionaryByteOf(args, "urgency") == kCriticalUrgency;
    if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_ARRAY && dbus_message_iter_next(&args) &&
        dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_INT32) {
        dbus_int32_t expires = -1;
        dbus_message_iter_get_basic(&args, &expires);
        waits = waits || expires == 0;
    }
    notification.waitsForAnswer = waits;
    return call;
}

// The notification of a call of GTK's notification interface (AddNotification: the application's
// id, the notification's id within it, its properties); none for another message or a malformed
// call. The application's id is its desktop entry's; a second notification of the same ids
// replaces the first, so the pair (with the sender) is the banner's id.
std::optional<SentNotification> gtkNotificationOf(DBusMessage* message) {
    if (!dbus_message_is_method_call(message, "org.gtk.Notifications", "AddNotification"))
        return std::nullopt;
    DBusMessageIter args;
    if (!dbus_message_iter_init(message, &args))
        return std::nullopt;
    std::string application, id;
    if (!nextText(args, application) || !nextText(args, id) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return std::nullopt;
    SentNotification notification;
    notification.appName = application;
    if (application.size() <= kDesktopEntryLimit)
        notification.desktopEntry = application;
    notification.summary = dictionaryTextOf(args, "title", kNotificationTextLimit);
    notification.body = dictionaryTextOf(args, "body", kNotificationTextLimit);
    const char* sender = dbus_message_get_sender(message);
    notification.id = "gtk/" + std::string(sender ? sender : "") + "/" + application + "/" + id;
    return notification;
}

// The banner id the server answered a Notify call with; none for another reply.
std::optional<std::uint32_t> answeredID(DBusMessage* message) {
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_RETURN)
        return std::nullopt;
    DBusMessageIter args;
    if (!dbus_message_iter_init(message, &args) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return std::nullopt;
    dbus_uint32_t id = 0;
    dbus_message_iter_get_basic(&args, &id);
    return std::uint32_t{id};
}

}  // namespace korvane::platform::internal
