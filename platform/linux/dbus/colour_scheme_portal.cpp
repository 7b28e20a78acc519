#include "platform/linux/dbus/colour_scheme_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <utility>

#include "platform/linux/dbus/dbus_bus_connection.h"

namespace korvane::platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourSchemeKey = QStringLiteral("color-scheme");
// The portal answers at once when it runs; a portal that hangs leaves the scheme light.
constexpr int kPortalTimeoutMs = 5000;

}  // namespace

ColourScheme colourSchemeOfPortalValue(const QVariant& value) {
    QVariant inner = value;
    // Read answers v holding v holding u; ReadOne and SettingChanged give v holding u.
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = inner.value<QDBusVariant>().variant();
    if (inner.metaType() != QMetaType::fromType<uint>())
        return ColourScheme::light;
    return inner.toUInt() == 1 ? ColourScheme::dark : ColourScheme::light;
}

class ColourSchemePortal::Client final : public QObject {
    Q_OBJECT

public:
    explicit Client(DbusBusConnection& connection) : connection_(connection) {
        // The slot takes the whole message and checks its arguments itself: a slot typed with
        // QDBusVariant is refused while that type is not yet known to the process.
        connection_.bus().connect(kPortalService, kPortalPath, kSettingsInterface,
                                  QStringLiteral("SettingChanged"), this,
                                  SLOT(handleSettingChanged(QDBusMessage)));
        // The desktop starts its portal on demand, often after this program asked for the first
        // time; a portal that takes the name (first or again after a restart) is asked anew.
        QObject::connect(&portalOwner_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                         [this](const QString&, const QString&, const QString& newOwner) {
                             if (!newOwner.isEmpty())
                                 ask();
                         });
        ask();
    }

    Observable<ColourScheme>& scheme() { return scheme_; }

private Q_SLOTS:
    void handleSettingChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() != 3 || arguments[0].toString() != kAppearance ||
            arguments[1].toString() != kColourSchemeKey)
            return;
        ++changesSeen_;  // the answer to an ask still on its way is older
        scheme_.set(colourSchemeOfPortalValue(arguments[2]));
    }

private:
    void ask() {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
        call << kAppearance << kColourSchemeKey;
        // A name with no owner gets an error at once instead of the bus starting the portal.
        call.setAutoStartService(false);
        auto* watcher =
            new QDBusPendingCallWatcher(connection_.bus().asyncCall(call, kPortalTimeoutMs), this);
        const int asked = ++asks_;
        const int changesBefore = changesSeen_;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                         [this, asked, changesBefore](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             const QDBusMessage reply = finished->reply();
                             // Only the latest ask counts, and only when no change came since.
                             if (asked != asks_ || changesBefore != changesSeen_ ||
                                 reply.type() != QDBusMessage::ReplyMessage ||
                                 reply.arguments().isEmpty())
                                 return;
                             scheme_.set(colourSchemeOfPortalValue(reply.arguments().constFirst()));
                         });
    }

    DbusBusConnection& connection_;
    QDBusServiceWatcher portalOwner_{kPortalService, connection_.bus(),
                                     QDBusServiceWatcher::WatchForOwnerChange};
    Observable<ColourScheme> scheme_{ColourScheme::light};
    int asks_ = 0;
    int changesSeen_ = 0;
};

ColourSchemePortal::ColourSchemePortal(std::string busAddress)
    : busAddress_(std::move(busAddress)) {}

ColourSchemePortal::~ColourSchemePortal() = default;

Subscription ColourSchemePortal::follow(std::function<void(ColourScheme)> changed) {
    if (!client_)
        client_.emplace(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::session,
                                                            busAddress_, "portal"));
    return (*client_)->scheme().subscribe(std::move(changed), true);
}

}  // namespace korvane::platform

#include "colour_scheme_portal.moc"
