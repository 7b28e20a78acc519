// The journeys' music steps: a music player of the journey's own on the desktop's session bus,
// which the program follows over MPRIS as it follows any player.

#include <filesystem>
#include <memory>
#include <string>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/desktop_view.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {

namespace {

bool nearColour(std::uint32_t pixel, std::uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((rgb >> shift) & 0xFF);
        if (a - b > 40 || b - a > 40)
            return false;
    }
    return true;
}

}  // namespace

bool Journey::waitForColourInside(const std::string& name, std::uint32_t rgb) {
    using namespace std::chrono_literals;
    return waitFor(
        [&] {
            const auto frame = accessibleFrame("Korvane", name);
            if (!frame || frame->width <= 0 || frame->height <= 0)
                return false;
            const ScreenImage image = view().capture(*frame);
            int matching = 0;
            for (const std::uint32_t pixel : image.pixels)
                matching += nearColour(pixel, rgb) ? 1 : 0;
            return matching >= 20;
        },
        "a picture of its colour shows inside \"" + name + "\"");
}

std::unique_ptr<ObservedProcess> Journey::startMusicPlayer(const std::string& title,
                                                           const std::string& artist,
                                                           const std::string& artUrl) {
    using namespace std::chrono_literals;
    const auto playerHome = home() / "mpris_player";
    std::filesystem::create_directories(playerHome);
    auto player = std::make_unique<ObservedProcess>(
        KORVANE_MPRIS_PLAYER, desktop().environmentFor(playerHome),
        artUrl.empty() ? std::vector<std::string>{"journeyplayer", title, artist, "240"}
                       : std::vector<std::string>{"journeyplayer", title, artist, "240", artUrl});
    if (player->pid() <= 0 || !player->waitForLine("ready", korvane::testing::kEventDeadline)) {
        fail("the music player did not start: " + player->outputTail(10));
        return nullptr;
    }
    note("a music player plays \"" + title + "\" by " + artist);
    return player;
}

}  // namespace korvane::journeys
