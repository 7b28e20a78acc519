#include "platform/linux/dbus/notification_monitor_dbus.h"

#include <dbus/dbus.h>

#include <QString>
#include <QUrl>
#include <chrono>
#include <map>
#include <optional>
#include <string_view>

#include "core/logger.h"
#include "core/scheduling/executor.h"
#include "platform/linux/dbus/internal/notification_calls.h"

namespace korvane::platform {
namespace {

using internal::answeredID;
using internal::gtkNotificationOf;
using internal::notifyCallOf;

const Logger& monitorLogger() {
    static const Logger logger("app.korvane", "Notifications");
    return logger;
}

constexpr const char* kOwnName = "Korvane";

// Which call a message is or answers: the caller's unique name and the call's serial.
std::string callKey(const char* caller, dbus_uint32_t serial) {
    return std::string(caller ? caller : "") + "/" + std::to_string(serial);
}

// The banner's id among this run's: the server's own id, so that a notification that replaces
// another is the same banner.
std::string bannerID(dbus_uint32_t serverID) {
    return "banner/" + std::to_string(serverID);
}

// Calls whose answer has not come yet are handed over with an id of their own after this long,
// and no more than this many wait.
constexpr auto kAnswerWait = std::chrono::milliseconds(500);
constexpr std::size_t kWaitingLimit = 64;

}  // namespace

NotificationMonitorDbus::NotificationMonitorDbus(std::string address, Executor& main,
                                                 std::string iconTheme)
    : address_(std::move(address)),
      main_(main),
      icons_(iconTheme.empty() ? "hicolor" : std::move(iconTheme), IconTheme::xdgBaseFolders(),
             IconTheme::xdgPixmapFolders()) {}

std::string NotificationMonitorDbus::iconFile(const std::string& named) {
    std::string name = named;
    // A picture's address: a file URI, its path percent-encoded.
    if (name.starts_with("file://"))
        name = QUrl(QString::fromStdString(name)).toLocalFile().toStdString();
    // At the size the island's cards ask for the sender's icon.
    const auto found = icons_.find(name, 64);
    return found ? found->string() : std::string();
}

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
    // Only the Notify calls, the server's answers and GTK's AddNotification calls: the session bus
    // carries other programs' secrets, which a rule any wider would let through.
    for (const char* rule :
         {"type='method_call',interface='org.freedesktop.Notifications',member='Notify'",
          "type='method_return',sender='org.freedesktop.Notifications'",
          "type='method_call',interface='org.gtk.Notifications',member='AddNotification'"})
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
    const auto deliver = [&](SentNotification notification) {
        main_.post([handler, notification = std::move(notification)] {
            if (auto current = handler.lock(); current && *current)
                (*current)(notification);
        });
    };
    // The new banners waiting for the server's id, by their call.
    struct Waiting {
        SentNotification notification;
        std::chrono::steady_clock::time_point since;
    };
    std::map<std::string, Waiting> waiting;
    while (running_ && dbus_connection_read_write(connection, 100)) {
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            if (auto call = notifyCallOf(message); call && call->notification.appName != kOwnName) {
                if (!call->icon.empty())
                    call->notification.icon = iconFile(call->icon);
                const std::string key =
                    callKey(dbus_message_get_sender(message), dbus_message_get_serial(message));
                if (call->replaces != 0) {
                    call->notification.id = bannerID(call->replaces);
                    deliver(std::move(call->notification));
                } else if (waiting.size() < kWaitingLimit) {
                    call->notification.id = key;
                    waiting[key] = {std::move(call->notification),
                                    std::chrono::steady_clock::now()};
                } else {
                    call->notification.id = key;
                    deliver(std::move(call->notification));
                }
            } else if (auto gtk = gtkNotificationOf(message)) {
                deliver(std::move(*gtk));
            } else if (const auto id = answeredID(message)) {
                const auto answered = waiting.find(callKey(dbus_message_get_destination(message),
                                                           dbus_message_get_reply_serial(message)));
                if (answered != waiting.end()) {
                    answered->second.notification.id = bannerID(*id);
                    deliver(std::move(answered->second.notification));
                    waiting.erase(answered);
                }
            }
            dbus_message_unref(message);
        }
        // A server that never answers: the banner still comes, with the call as its id.
        const auto now = std::chrono::steady_clock::now();
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (now - it->second.since < kAnswerWait) {
                ++it;
                continue;
            }
            deliver(std::move(it->second.notification));
            it = waiting.erase(it);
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
