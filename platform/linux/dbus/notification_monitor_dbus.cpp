#include "platform/linux/dbus/notification_monitor_dbus.h"

#include <dbus/dbus.h>

#include <chrono>

#include "core/executor.h"
#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& monitorLogger() {
    static const Logger logger("app.korvane", "Notifications");
    return logger;
}

constexpr std::size_t kTextLimit = 64 * 1024;
constexpr const char* kOwnName = "Korvane";

// The next argument as text (cut at the limit); false when it is no string.
bool nextText(DBusMessageIter& args, std::string& text) {
    if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
        return false;
    const char* value = nullptr;
    dbus_message_iter_get_basic(&args, &value);
    text.assign(value ? value : "");
    if (text.size() > kTextLimit)
        text.resize(kTextLimit);
    dbus_message_iter_next(&args);
    return true;
}

// The "desktop-entry" hint of the hints dictionary; empty when it has none (or not as text).
std::string desktopEntryOf(DBusMessageIter& hints) {
    if (dbus_message_iter_get_arg_type(&hints) != DBUS_TYPE_ARRAY)
        return {};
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
        if (!key || std::string_view(key) != "desktop-entry" || !dbus_message_iter_next(&entry) ||
            dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT)
            continue;
        DBusMessageIter variant;
        dbus_message_iter_recurse(&entry, &variant);
        std::string id;
        if (nextText(variant, id) && id.size() <= 255)
            return id;
    }
    return {};
}

// The notification of a Notify call; none for another message or a malformed call.
std::optional<SentNotification> notificationOf(DBusMessage* message) {
    if (!dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify"))
        return std::nullopt;
    DBusMessageIter args;
    if (!dbus_message_iter_init(message, &args))
        return std::nullopt;
    SentNotification notification;
    std::string icon;
    if (!nextText(args, notification.appName) ||
        dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return std::nullopt;
    dbus_message_iter_next(&args);
    if (!nextText(args, icon) || !nextText(args, notification.summary) ||
        !nextText(args, notification.body))
        return std::nullopt;
    // The actions, then the hints.
    if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_ARRAY)
        dbus_message_iter_next(&args);
    notification.desktopEntry = desktopEntryOf(args);
    const char* sender = dbus_message_get_sender(message);
    notification.id =
        std::string(sender ? sender : "") + "/" + std::to_string(dbus_message_get_serial(message));
    return notification;
}

}  // namespace

NotificationMonitorDbus::NotificationMonitorDbus(std::string address, Executor& main)
    : address_(std::move(address)), main_(main) {}

NotificationMonitorDbus::~NotificationMonitorDbus() {
    stop();
}

bool NotificationMonitorDbus::start(std::function<void(const SentNotification&)> handler) {
    if (running_) {
        *handler_ = std::move(handler);
        return true;
    }
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = nullptr;
    if (address_.empty()) {
        connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    } else {
        connection = dbus_connection_open_private(address_.c_str(), &error);
        if (connection && !dbus_bus_register(connection, &error)) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
            connection = nullptr;
        }
    }
    if (!connection) {
        monitorLogger().error("Couldn't reach the session bus to mirror notifications: {}",
                              error.message ? error.message : "");
        dbus_error_free(&error);
        return false;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);

    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus.Monitoring", "BecomeMonitor");
    DBusMessageIter args, rules;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &rules);
    const char* rule =
        "type='method_call',interface='org.freedesktop.Notifications',member='Notify'";
    dbus_message_iter_append_basic(&rules, DBUS_TYPE_STRING, &rule);
    dbus_message_iter_close_container(&args, &rules);
    const dbus_uint32_t flags = 0;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &flags);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, 2000, &error);
    dbus_message_unref(call);
    if (!reply) {
        monitorLogger().error("The session bus won't let notifications be mirrored: {}",
                              error.message ? error.message : "");
        dbus_error_free(&error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return false;
    }
    dbus_message_unref(reply);
    handler_ = std::make_shared<std::function<void(const SentNotification&)>>(std::move(handler));
    running_ = true;
    reader_ = std::thread([this, connection] { read(connection); });
    monitorLogger().info("Mirroring the desktop's notifications");
    return true;
}

void NotificationMonitorDbus::read(DBusConnection* connection) {
    const std::weak_ptr<std::function<void(const SentNotification&)>> handler = handler_;
    while (running_ && dbus_connection_read_write(connection, 100)) {
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            auto notification = notificationOf(message);
            dbus_message_unref(message);
            if (!notification || notification->appName == kOwnName)
                continue;
            main_.post([handler, notification = std::move(*notification)] {
                if (auto current = handler.lock(); current && *current)
                    (*current)(notification);
            });
        }
    }
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

void NotificationMonitorDbus::stop() {
    running_ = false;
    // The reader wakes at least every 0.1 s.
    if (reader_.joinable())
        reader_.join();
    handler_.reset();
}

}  // namespace korvane::platform
