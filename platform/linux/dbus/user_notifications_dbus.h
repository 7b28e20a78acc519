#pragma once

// UserNotificationsDbus: UserNotifications over the freedesktop notification service
// (org.freedesktop.Notifications) on a D-Bus bus, through Qt D-Bus. Identifiers are mapped to
// the server's notification ids so that a repeated identifier replaces its notice
// (Notify's replaces_id) and ActionInvoked reports the identifier. Every notice carries the
// "default" action so that clicking it is reported. Without a notification service, post()
// completes with "unavailable". Main thread (the thread of the Qt event loop).

#include <memory>
#include <string>

#include "platform/linux/dbus/dbus_client.h"
#include "platform/system/user_notifications.h"

namespace korvane::platform {

class UserNotificationsDbus final : public UserNotifications {
public:
    // Talks to the session bus, or with `busAddress` set to the bus at that address (tests run a
    // bus of their own).
    explicit UserNotificationsDbus(std::string busAddress = {});
    ~UserNotificationsDbus() override;
    UserNotificationsDbus(const UserNotificationsDbus&) = delete;
    UserNotificationsDbus& operator=(const UserNotificationsDbus&) = delete;

    void post(UserNotification notification, PostCompletion done) override;
    void remove(std::string_view identifier) override;
    // Whether the service's name has an owner on the bus.
    bool serviceRunning() override;

private:
    class Client;
    DbusClient<Client> client_;
};

}  // namespace korvane::platform
