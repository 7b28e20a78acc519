// mpris_player: a small music player for tests on another process's desktop (the journeys): it
// takes the MPRIS name "org.mpris.MediaPlayer2.<name>" on the session bus of its environment,
// plays one song (a title, an artist and a length in seconds) and answers the playback methods
// and properties as MprisPlayerStandIn does, with the artwork at <art url> when one is given.
// Next moves on to the song's live take ("<title> (Live)"). It lists two playlists, "Road Trip"
// and "Late Night" (/org/korvane/journey/playlist/1 and /2). It prints "ready" once its name is
// taken, then "called <method>" for each method called on it (PlayPause, Next, "Set Volume",
// ...), and runs until it is ended.
//
// usage: mpris_player <name> <title> <artist> <seconds> [<art url>]

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/bus/mpris_player_stand_in.h"

int main(int argc, char* argv[]) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s <name> <title> <artist> <seconds> [<art url>]\n", argv[0]);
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
    const QString title = QString::fromUtf8(argv[2]);
    const QString artist = QString::fromUtf8(argv[3]);
    const double seconds = std::atof(argv[4]);
    const QString artUrl = argc == 6 ? QString::fromUtf8(argv[5]) : QString();
    player.setSong("/org/korvane/journey/1", title, artist, "Journey", seconds, artUrl);
    player.setStatus("Playing");
    player.setPlaylists({{"/org/korvane/journey/playlist/1", "Road Trip"},
                         {"/org/korvane/journey/playlist/2", "Late Night"}});
    std::printf("ready\n");
    std::fflush(stdout);
    qsizetype told = 0;
    QTimer calls;
    QObject::connect(&calls, &QTimer::timeout, [&] {
        for (; told < player.calls().size(); ++told) {
            const QString& call = player.calls().at(told);
            if (call == "Next") {
                player.setPosition(0);
                player.setSong("/org/korvane/journey/2", title + " (Live)", artist, "Journey",
                               seconds, artUrl);
            }
            std::printf("called %s\n", call.toUtf8().constData());
        }
        std::fflush(stdout);
    });
    calls.start(50);
    return application.exec();
}
