#pragma once

// UserNotificationsDbus: UserNotifications over the freedesktop notification service
// (org.freedesktop.Notifications) on the session bus, through Qt D-Bus. Identifiers are mapped to
// the server's notification ids so that a repeated identifier replaces its notice
// (Notify's replaces_id) and ActionInvoked reports the identifier. Every notice carries the
// "default" action so that clicking it is reported. Without a notification service, post()
// completes with "unavailable". Lives on the main thread (a QObject).

#include <QDBusConnection>
#include <QObject>
#include <deque>
#include <map>
#include <optional>

#include "platform/user_notifications.h"

class QDBusPendingCallWatcher;

namespace korvane::platform {

class UserNotificationsDbus final : public QObject, public UserNotifications {
    Q_OBJECT

public:
    explicit UserNotificationsDbus(QDBusConnection connection = QDBusConnection::sessionBus(),
                                   QObject* parent = nullptr);

    void post(UserNotification notification, PostCompletion done) override;
    void remove(std::string_view identifier) override;

private Q_SLOTS:
    void handleActionInvoked(uint id, const QString& actionKey);
    void handleNotificationClosed(uint id, uint reason);

private:
    struct Request {
        UserNotification notification;
        PostCompletion done;
    };
    // One identifier's state: the server id while shown, and posts waiting for an earlier one of
    // the same identifier to be answered (so that they replace it instead of adding a second).
    struct Entry {
        std::optional<uint> serverId;
        bool inFlight = false;
        bool removeRequested = false;
        std::deque<Request> waiting;
    };

    void send(const std::string& identifier);
    void finish(const std::string& identifier, QDBusPendingCallWatcher* watcher);
    void close(uint serverId);
    std::optional<std::string> identifierFor(uint serverId) const;

    QDBusConnection connection_;
    std::map<std::string, Entry> entries_;
    std::uint64_t nextGenerated_ = 1;
};

}  // namespace korvane::platform
