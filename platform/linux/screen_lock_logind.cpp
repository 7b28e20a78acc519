#include "platform/linux/screen_lock_logind.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <atomic>

#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& lockLog() {
    static const Logger logger("app.korvane", "ScreenLock");
    return logger;
}

const QString kLogin = QStringLiteral("org.freedesktop.login1");
constexpr int kCallTimeoutMs = 5000;

QDBusConnection connection(const std::string& name) {
    return name.empty() ? QDBusConnection::systemBus()
                        : QDBusConnection(QString::fromStdString(name));
}

}  // namespace

ScreenLockLogind::ScreenLockLogind(Options options) : calls_(std::make_unique<QObject>()) {
    if (options.systemBusAddress.empty())
        return;
    static std::atomic<int> made{0};
    connectionName_ = "korvane-screen-lock-" + std::to_string(++made);
    QDBusConnection::connectToBus(QString::fromStdString(options.systemBusAddress),
                                  QString::fromStdString(connectionName_));
}

ScreenLockLogind::~ScreenLockLogind() {
    calls_.reset();
    if (!connectionName_.empty())
        QDBusConnection::disconnectFromBus(QString::fromStdString(connectionName_));
}

void ScreenLockLogind::lockScreenNow(std::function<void(bool locked)> done) {
    QDBusConnection bus = connection(connectionName_);
    if (!bus.isConnected()) {
        lockLog().error("No system bus: the screen cannot be locked");
        done(false);
        return;
    }
    auto find = QDBusMessage::createMethodCall(kLogin, QStringLiteral("/org/freedesktop/login1"),
                                               QStringLiteral("org.freedesktop.login1.Manager"),
                                               QStringLiteral("GetSessionByPID"));
    find << static_cast<uint>(::getpid());
    auto* finding = new QDBusPendingCallWatcher(bus.asyncCall(find, kCallTimeoutMs), calls_.get());
    QObject::connect(
        finding, &QDBusPendingCallWatcher::finished, calls_.get(),
        [bus, calls = calls_.get(), done](QDBusPendingCallWatcher* found) mutable {
            found->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> session = *found;
            if (session.isError()) {
                lockLog().error("Not in a login session: the screen cannot be locked ({})",
                                session.error().message().toStdString());
                done(false);
                return;
            }
            const auto lock = QDBusMessage::createMethodCall(
                kLogin, session.value().path(), QStringLiteral("org.freedesktop.login1.Session"),
                QStringLiteral("Lock"));
            auto* locking = new QDBusPendingCallWatcher(bus.asyncCall(lock, kCallTimeoutMs), calls);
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
