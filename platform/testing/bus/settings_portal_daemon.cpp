// settings_portal_daemon: a stand-in of the desktop's settings portal for tests: it takes the name
// org.freedesktop.portal.Desktop on the bus that DBUS_SESSION_BUS_ADDRESS names and answers
// org.freedesktop.portal.Settings' Read (the value in two variants) and ReadOne (in one) of
// org.freedesktop.appearance color-scheme with the number it is started with; any other setting
// is the portal's NotFound error. SIGUSR1 switches the scheme to dark (1), SIGUSR2 to light (2),
// each told to the bus's listeners with SettingChanged. It prints "ready" once its name is taken,
// then "scheme <number>" after each switch, and runs until it is ended.
// Usage: settings_portal_daemon <color-scheme: 0 no preference, 1 dark, 2 light>

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

class SettingsPortalStandIn final : public QDBusVirtualObject {
public:
    explicit SettingsPortalStandIn(uint scheme) : scheme_(scheme) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        const bool read = message.member() == "Read" || message.member() == "ReadOne";
        if (message.interface() != "org.freedesktop.portal.Settings" || !read ||
            arguments.size() != 2) {
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                     "Not part of the stand-in"));
            return true;
        }
        if (arguments[0].toString() != "org.freedesktop.appearance" ||
            arguments[1].toString() != "color-scheme") {
            connection.send(message.createErrorReply("org.freedesktop.portal.Error.NotFound",
                                                     "Requested setting not found"));
            return true;
        }
        const QVariant value = QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme_)));
        connection.send(message.createReply(
            message.member() == "Read" ? QVariant::fromValue(QDBusVariant(value)) : value));
        return true;
    }

    void setScheme(uint scheme, const QDBusConnection& connection) {
        scheme_ = scheme;
        QDBusMessage changed = QDBusMessage::createSignal(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        changed << QString("org.freedesktop.appearance") << QString("color-scheme")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        connection.send(changed);
    }

private:
    uint scheme_;
};

// The signal handler hands the scheme asked for to the event loop through this pipe.
int switchPipe[2] = {-1, -1};

void askForScheme(int signalNumber) {
    const char scheme = signalNumber == SIGUSR1 ? 1 : 2;
    (void)!::write(switchPipe[1], &scheme, 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || argc != 2) {
        std::fprintf(stderr, "usage: DBUS_SESSION_BUS_ADDRESS=... %s <color-scheme>\n", argv[0]);
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), "portal");
    SettingsPortalStandIn standIn(static_cast<uint>(std::strtoul(argv[1], nullptr, 10)));
    if (!bus.registerVirtualObject("/org/freedesktop/portal/desktop", &standIn) ||
        !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    if (::pipe(switchPipe) != 0)
        return 1;
    QSocketNotifier switches(switchPipe[0], QSocketNotifier::Read);
    QObject::connect(&switches, &QSocketNotifier::activated, [&] {
        char scheme = 0;
        if (::read(switchPipe[0], &scheme, 1) != 1)
            return;
        standIn.setScheme(static_cast<uint>(scheme), bus);
        std::printf("scheme %d\n", scheme);
        std::fflush(stdout);
    });
    std::signal(SIGUSR1, askForScheme);
    std::signal(SIGUSR2, askForScheme);
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
