#include "platform/linux/dbus/user_notifications_dbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <deque>
#include <map>
#include <optional>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"

namespace korvane::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kUserNotificationsDbusInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int kCallTimeoutMs = 5000;

const Logger& userNotificationsDbusLogger() {
    static const Logger logger("app.korvane", "notifications");
    return logger;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The bus side: a QObject, so that the server's signals reach its slots.
class UserNotificationsDbus::Client final : public QObject {
    Q_OBJECT

public:
    Client(DbusBusConnection& connection, UserNotificationsDbus& owner);
    ~Client() override;

    void post(UserNotification notification, PostCompletion done);
    void remove(std::string_view identifier);
    bool serviceRunning();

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

    DbusBusConnection& connection_;
    UserNotificationsDbus& owner_;
    std::map<std::string, Entry> entries_;
    std::uint64_t nextGenerated_ = 1;
};

UserNotificationsDbus::UserNotificationsDbus(std::string busAddress)
    : client_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::session,
                                                  busAddress, "notifications"),
              *this) {}

UserNotificationsDbus::~UserNotificationsDbus() = default;

void UserNotificationsDbus::post(UserNotification notification, PostCompletion done) {
    client_->post(std::move(notification), std::move(done));
}

void UserNotificationsDbus::remove(std::string_view identifier) {
    client_->remove(identifier);
}

bool UserNotificationsDbus::serviceRunning() {
    return client_->serviceRunning();
}

bool UserNotificationsDbus::Client::serviceRunning() {
    QDBusConnectionInterface* bus = connection_.bus().interface();
    return bus && bus->isServiceRegistered(kService).value();
}

UserNotificationsDbus::Client::Client(DbusBusConnection& connection, UserNotificationsDbus& owner)
    : connection_(connection), owner_(owner) {
    connection_.bus().connect(kService, kPath, kUserNotificationsDbusInterface,
                              QStringLiteral("ActionInvoked"), this,
                              SLOT(handleActionInvoked(uint, QString)));
    connection_.bus().connect(kService, kPath, kUserNotificationsDbusInterface,
                              QStringLiteral("NotificationClosed"), this,
                              SLOT(handleNotificationClosed(uint, uint)));
}

UserNotificationsDbus::Client::~Client() = default;

void UserNotificationsDbus::Client::post(UserNotification notification, PostCompletion done) {
    if (notification.identifier.empty()) {
        notification.identifier = "korvane-notice-" + std::to_string(nextGenerated_++);
    }
    const auto identifier = notification.identifier;
    auto& entry = entries_[identifier];
    entry.waiting.push_back({std::move(notification), std::move(done)});
    if (!entry.inFlight)
        send(identifier);
}

void UserNotificationsDbus::Client::remove(std::string_view identifier) {
    auto found = entries_.find(std::string(identifier));
    if (found == entries_.end())
        return;
    auto& entry = found->second;
    // Posts not yet sent are dropped; one already sent is closed once the server names it.
    auto dropped = std::move(entry.waiting);
    entry.waiting.clear();
    if (entry.serverId)
        close(*entry.serverId);
    entry.serverId.reset();
    if (entry.inFlight) {
        entry.removeRequested = true;
    } else {
        entries_.erase(found);
    }
    for (auto& request : dropped) {
        request.done(fail("cancelled", "The notice was removed before it was shown."));
    }
}

void UserNotificationsDbus::Client::send(const std::string& identifier) {
    auto& entry = entries_.at(identifier);
    const auto& notification = entry.waiting.front().notification;

    // Pairs of (key, label); "default" makes a click on the notice itself reportable.
    QStringList actions{qt(std::string(kDefaultAction)), QStringLiteral("Open")};
    for (const auto& action : notification.actions) {
        if (action.identifier == kDefaultAction)
            continue;
        actions << qt(action.identifier) << qt(action.title);
    }
    auto message = QDBusMessage::createMethodCall(kService, kPath, kUserNotificationsDbusInterface,
                                                  QStringLiteral("Notify"));
    QVariantMap hints;
    if (notification.silent)
        hints.insert(QStringLiteral("suppress-sound"), true);
    message << QStringLiteral("Korvane") << static_cast<uint>(entry.serverId.value_or(0))
            << QString() << qt(notification.title) << qt(notification.body) << actions << hints
            << static_cast<int>(-1);
    entry.inFlight = true;
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.bus().asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier, watcher] { finish(identifier, watcher); });
}

void UserNotificationsDbus::Client::finish(const std::string& identifier,
                                           QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    QDBusPendingReply<uint> reply = *watcher;
    auto& entry = entries_.at(identifier);
    entry.inFlight = false;

    Request request;
    const bool removed = entry.removeRequested;
    if (removed) {
        entry.removeRequested = false;
    } else {
        request = std::move(entry.waiting.front());
        entry.waiting.pop_front();
    }

    Result<std::string> outcome = identifier;
    if (reply.isError()) {
        const auto detail = reply.error().message().toStdString();
        userNotificationsDbusLogger().warning("showing a notice failed: {}", detail);
        outcome = fail("unavailable", "Notices cannot be shown: " + detail);
    } else if (reply.value() == 0) {
        outcome = fail("unavailable", "The notification service did not show the notice.");
    } else if (removed) {
        close(reply.value());
    } else {
        entry.serverId = reply.value();
    }

    if (!entry.waiting.empty()) {
        send(identifier);
    } else if (!entry.serverId) {
        entries_.erase(identifier);
    }
    // Last, since the completion may post or remove again.
    if (request.done)
        request.done(std::move(outcome));
}

void UserNotificationsDbus::Client::close(uint serverId) {
    auto message = QDBusMessage::createMethodCall(kService, kPath, kUserNotificationsDbusInterface,
                                                  QStringLiteral("CloseNotification"));
    message << serverId;
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.bus().asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher] {
        watcher->deleteLater();
        if (watcher->isError()) {
            userNotificationsDbusLogger().warning("removing a notice failed: {}",
                                                  watcher->error().message().toStdString());
        }
    });
}

std::optional<std::string> UserNotificationsDbus::Client::identifierFor(uint serverId) const {
    for (const auto& [identifier, entry] : entries_) {
        if (entry.serverId == serverId)
            return identifier;
    }
    return std::nullopt;
}

void UserNotificationsDbus::Client::handleActionInvoked(uint id, const QString& actionKey) {
    // The signal reaches every listener on the bus; only this program's notices count.
    if (auto identifier = identifierFor(id))
        owner_.deliverAction(*identifier, actionKey.toStdString());
}

void UserNotificationsDbus::Client::handleNotificationClosed(uint id, uint /*reason*/) {
    auto identifier = identifierFor(id);
    if (!identifier)
        return;
    auto& entry = entries_.at(*identifier);
    entry.serverId.reset();
    if (!entry.inFlight && entry.waiting.empty())
        entries_.erase(*identifier);
}

}  // namespace korvane::platform

#include "user_notifications_dbus.moc"
