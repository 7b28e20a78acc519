// The journeys' music steps: a music player of the journey's own on the desktop's session bus,
// which the program follows over MPRIS as it follows any player.

#include <filesystem>
#include <memory>
#include <string>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {

std::unique_ptr<ObservedProcess> Journey::startMusicPlayer(const std::string& title,
                                                           const std::string& artist) {
    using namespace std::chrono_literals;
    const auto playerHome = home() / "mpris_player";
    std::filesystem::create_directories(playerHome);
    auto player = std::make_unique<ObservedProcess>(
        KORVANE_MPRIS_PLAYER, desktop().environmentFor(playerHome),
        std::vector<std::string>{"journeyplayer", title, artist, "240"});
    if (player->pid() <= 0 || !player->waitForLine("ready", 20s)) {
        fail("the music player did not start: " + player->outputTail(10));
        return nullptr;
    }
    note("a music player plays \"" + title + "\" by " + artist);
    return player;
}

}  // namespace korvane::journeys
