#include "platform/linux/dbus/logind/logind_session.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

namespace korvane::platform::logind {

void findOwnSession(
    QDBusConnection bus, QObject* context,
    std::function<void(std::optional<QString> sessionPath, const QString& error)> answered) {
    auto call = QDBusMessage::createMethodCall(kService, kManagerPath, kManagerInterface,
                                               QStringLiteral("GetSessionByPID"));
    call << static_cast<uint>(::getpid());
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                         if (reply.isError())
                             answered(std::nullopt, reply.error().message());
                         else
                             answered(reply.value().path(), QString());
                     });
}

}  // namespace korvane::platform::logind
