// power_profiles_daemon: a stand-in of power-profiles-daemon for tests on another process's
// desktop (the journeys): it takes the name net.hadess.PowerProfiles on the bus that
// DBUS_SYSTEM_BUS_ADDRESS names and answers its ActiveProfile as PowerProfilesStandIn does,
// starting with the profile it is given. SIGUSR1 switches it to "power-saver", SIGUSR2 to
// "balanced", each told to the bus's listeners. It prints "ready" once its name is taken, then
// "profile <name>" after each switch, and runs until it is ended.
//
// usage: power_profiles_daemon <profile>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/testing/bus/power_profiles_stand_in.h"

namespace {

volatile std::sig_atomic_t askedProfile = 0;  // 1: power-saver, 2: balanced

void askForProfile(int signalNumber) {
    askedProfile = signalNumber == SIGUSR1 ? 1 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <profile>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const char* address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!address) {
        std::fprintf(stderr, "no bus named by DBUS_SYSTEM_BUS_ADDRESS\n");
        return 1;
    }
    korvane::platform::testing::PowerProfilesStandIn daemon(
        address, korvane::platform::testing::PowerProfilesStandIn::Name::hadess,
        QString::fromUtf8(argv[1]));
    if (!daemon.ready()) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    std::signal(SIGUSR1, askForProfile);
    std::signal(SIGUSR2, askForProfile);
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer switches;
    QObject::connect(&switches, &QTimer::timeout, [&] {
        const int asked = askedProfile;
        if (asked == 0)
            return;
        askedProfile = 0;
        const char* profile = asked == 1 ? "power-saver" : "balanced";
        daemon.setProfile(QString::fromLatin1(profile));
        std::printf("profile %s\n", profile);
        std::fflush(stdout);
    });
    switches.start(20);
    return application.exec();
}
