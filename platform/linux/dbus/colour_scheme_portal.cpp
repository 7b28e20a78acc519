#include "platform/linux/dbus/colour_scheme_portal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaType>
#include <QVariant>

namespace korvane::platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
// The portal answers at once when it runs; a slow one must not hold the window back.
constexpr int kPortalTimeoutMs = 250;

}  // namespace

ColourScheme colourSchemeOfPortalValue(const QVariant& value) {
    QVariant inner = value;
    // Read answers v holding v holding u; ReadOne answers v holding u.
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = inner.value<QDBusVariant>().variant();
    if (inner.metaType() != QMetaType::fromType<uint>())
        return ColourScheme::light;
    return inner.toUInt() == 1 ? ColourScheme::dark : ColourScheme::light;
}

ColourScheme readPortalColourScheme(const QDBusConnection& bus) {
    if (!bus.isConnected() || bus.interface() == nullptr)
        return ColourScheme::light;
    // Asking a name with no owner would have the bus start the portal and wait for it.
    if (!bus.interface()->isServiceRegistered(kPortalService).value())
        return ColourScheme::light;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return ColourScheme::light;
    return colourSchemeOfPortalValue(reply.arguments().constFirst());
}

ColourScheme readSessionPortalColourScheme() {
    return readPortalColourScheme(QDBusConnection::sessionBus());
}

}  // namespace korvane::platform
