#include "platform/linux/dbus/logind/screen_lock_logind.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/logind/logind_session.h"

namespace korvane::platform {
namespace {

const Logger& lockLog() {
    static const Logger logger("app.korvane", "ScreenLock");
    return logger;
}

}  // namespace

ScreenLockLogind::ScreenLockLogind(Options options)
    : connection_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                      options.systemBusAddress, "screen-lock")),
      calls_(std::make_unique<QObject>()) {}

ScreenLockLogind::~ScreenLockLogind() = default;

void ScreenLockLogind::lockScreenNow(std::function<void(bool locked)> done) {
    QDBusConnection bus = connection_->bus();
    if (!bus.isConnected()) {
        lockLog().error("No system bus: the screen cannot be locked");
        done(false);
        return;
    }
    logind::findOwnSession(
        bus, calls_.get(),
        [bus, calls = calls_.get(), done](std::optional<QString> session,
                                          const QString& error) mutable {
            if (!session) {
                lockLog().error("Not in a login session: the screen cannot be locked ({})",
                                error.toStdString());
                done(false);
                return;
            }
            const auto lock = QDBusMessage::createMethodCall(
                logind::kService, *session, logind::kSessionInterface, QStringLiteral("Lock"));
            auto* locking =
                new QDBusPendingCallWatcher(bus.asyncCall(lock, logind::kCallTimeoutMs), calls);
            QObject::connect(locking, &QDBusPendingCallWatcher::finished, calls,
                             [done](QDBusPendingCallWatcher* answered) {
                                 answered->deleteLater();
                                 const QDBusPendingReply<> reply = *answered;
                                 if (reply.isError())
                                     lockLog().error("The login session refused to lock: {}",
                                                     reply.error().message().toStdString());
                                 done(!reply.isError());
                             });
        });
}

}  // namespace korvane::platform
