// mpris_player: a small music player for tests on another process's desktop (the journeys): it
// takes the MPRIS name "org.mpris.MediaPlayer2.<name>" on the session bus of its environment,
// plays one song (a title, an artist and a length in seconds) and answers the playback methods
// and properties as MprisPlayerStandIn does. It prints "ready" once its name is taken, then
// "called <method>" for each method called on it (PlayPause, Next, "Set Volume", ...), and runs
// until it is ended.
//
// usage: mpris_player <name> <title> <artist> <seconds>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/mpris_player_stand_in.h"

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <name> <title> <artist> <seconds>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    korvane::platform::testing::MprisPlayerStandIn player(address, argv[1]);
    if (!player.ready()) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    player.setSong("/org/korvane/journey/1", QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]),
                   "Journey", std::atof(argv[4]));
    player.setStatus("Playing");
    std::printf("ready\n");
    std::fflush(stdout);
    qsizetype told = 0;
    QTimer calls;
    QObject::connect(&calls, &QTimer::timeout, [&] {
        for (; told < player.calls().size(); ++told)
            std::printf("called %s\n", player.calls().at(told).toUtf8().constData());
        std::fflush(stdout);
    });
    calls.start(50);
    return application.exec();
}
