// login_manager: what of systemd-logind a desktop session hears, for tests on another
// process's desktop (the journeys): it owns org.freedesktop.login1 on the bus at <address> (a
// private bus standing for the system bus) as LoginManagerStandIn does, and when its session is
// asked to lock (Session.Lock), it locks as a screen locker would: the Lock signal, then the
// LockedHint. SIGUSR2 unlocks the session (LockedHint false, then the Unlock signal). It prints
// "ready" once the name is taken, "now locked" and "now unlocked" as the session changes, and
// runs until it is ended.
//
// usage: login_manager <address>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "platform/testing/bus/login_manager_stand_in.h"

namespace {

volatile std::sig_atomic_t unlockAsked = 0;

void askUnlock(int) {
    unlockAsked = 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <address>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    korvane::platform::testing::LoginManagerStandIn login(argv[1]);
    if (!login.ready()) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    std::signal(SIGUSR2, askUnlock);
    int locksHeard = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (login.locks() > locksHeard) {
            locksHeard = login.locks();
            login.lockSession();
            login.setLockedHint(true);
            std::printf("now locked\n");
            std::fflush(stdout);
        }
        if (unlockAsked) {
            unlockAsked = 0;
            login.setLockedHint(false);
            login.unlockSession();
            std::printf("now unlocked\n");
            std::fflush(stdout);
        }
    });
    poll.start(50);
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
