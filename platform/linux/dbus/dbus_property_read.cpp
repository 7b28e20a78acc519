#include "platform/linux/dbus/dbus_property_read.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <utility>

#include "platform/linux/dbus/dbus_properties.h"

namespace korvane::platform {

void readDbusProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                      const QString& interface, const QString& name, int timeoutMs,
                      QObject* context, std::function<void(std::optional<QVariant>)> answered) {
    auto call = QDBusMessage::createMethodCall(service, path, kDBusPropertiesInterface,
                                               QStringLiteral("Get"));
    call << interface << name;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context,
        [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            answered(reply.isError() ? std::nullopt : std::optional(reply.value().variant()));
        });
}

}  // namespace korvane::platform
