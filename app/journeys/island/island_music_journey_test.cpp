// A music player plays a song with its artwork: the island's strip shows it (named by the song
// for a screen reader, its artwork inside the ring), and on the island's Music page the user lets
// the lyrics be looked up (at a stand-in of the lyrics service on loopback, which the program's
// settings name) and watches them follow the song: the lit line moves when the position bar seeks,
// the page sets the player's volume and its sound mixer the desktop's, brings the player forward,
// starts one of its playlists, pauses it and skips to the next song, whose lyrics are looked up
// in turn. When the player quits the strip goes at once.
// The keyboard's volume keys step the desktop's output volume and its mute key mutes it; the
// music peek under the strip turns shuffle on and opens the island.

#include <X11/XF86keysym.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/desktop_view.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/observed_process.h"
#include "app/journeys/testing/png_file.h"
#include "app/journeys/testing/user_input.h"
#include "core/testing/loopback_http_server.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::journeys {
namespace {

constexpr std::uint32_t kCoverRed = 0xE02020;

class IslandMusicJourney : public Journey {
protected:
    IslandMusicJourney() {
        // The lyrics of "Blue Hour" (240 s): one line from the start, one from 1:55, one from
        // 2:30; any other song has none.
        lyrics.server().Get(
            "/api/get", [this](const httplib::Request& request, httplib::Response& response) {
                note("the lyrics service is asked for \"" + request.get_param_value("track_name") +
                     "\" of " + request.get_param_value("duration") + " s");
                if (request.get_param_value("track_name") != "Blue Hour") {
                    response.status = 404;
                    return;
                }
                response.set_content(
                    R"({"trackName":"Blue Hour","duration":240,"syncedLyrics":)"
                    R"("[00:00.00]Streetlights hum a lower note\n[01:55.00]The city sighs\n)"
                    R"([02:30.00]Hold the light a little longer"})",
                    "application/json");
            });
        lyrics.server().Get("/api/search",
                            [](const httplib::Request&, httplib::Response& response) {
                                response.set_content("[]", "application/json");
                            });
    }

    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        std::ofstream(settings / "app.korvane.Korvane.json")
            << R"({"islandLyricsServiceAddress": ")" << lyrics.url("") << R"("})";
        // The player's artwork: a red square.
        ScreenImage cover{64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF000000 | kCoverRed)};
        ASSERT_TRUE(writePng(cover, home() / "cover.png"));
    }

    testing::LoopbackHttpServer lyrics;
};

TEST_F(IslandMusicJourney, APlayingSongShowsWithItsArtworkAndItsLyricsFollowIt) {
    const std::string song = "Blue Hour, The Quiet Hours";
    ASSERT_TRUE(waitForShownNamed(song, false));
    auto player = startMusicPlayer("Blue Hour", "The Quiet Hours",
                                   "file://" + (home() / "cover.png").string());
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitForShownNamed(song));
    ASSERT_TRUE(waitForColourInside(song, kCoverRed));
    note("the island's strip shows the song with its artwork");
    ASSERT_TRUE(alive("the song strip"));

    // The volume keys step the output's volume by a sixteenth and the mute key mutes it. They
    // come from a keyboard of the desktop's one master keyboard, as a physical keyboard's do.
    {
        platform::testing::X11TestInput keyboard(desktop().display(),
                                                 platform::testing::X11TestInput::Source::program);
        desktop().audio().pactl({"set-sink-mute", "@DEFAULT_SINK@", "0"});
        desktop().audio().pactl({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
        // The program hears of the change from the sound server a moment later.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        auto sinkReads = [&](const std::vector<std::string>& query, const std::string& text) {
            std::string listing;
            desktop().audio().pactl(query, &listing);
            return listing.find(text) != std::string::npos;
        };
        keyboard.tap(XF86XK_AudioRaiseVolume);
        ASSERT_TRUE(waitFor(
            [&] {
                return sinkReads({"get-sink-volume", "@DEFAULT_SINK@"}, " 56%");
            },
            "volume up raises the output to 56%"));
        keyboard.tap(XF86XK_AudioLowerVolume);
        keyboard.tap(XF86XK_AudioLowerVolume);
        ASSERT_TRUE(waitFor(
            [&] {
                return sinkReads({"get-sink-volume", "@DEFAULT_SINK@"}, " 44%");
            },
            "volume down twice lowers it to 44%"));
        keyboard.tap(XF86XK_AudioMute);
        ASSERT_TRUE(waitFor(
            [&] {
                return sinkReads({"get-sink-mute", "@DEFAULT_SINK@"}, "yes");
            },
            "the mute key mutes the output"));
        keyboard.tap(XF86XK_AudioMute);
        ASSERT_TRUE(waitFor(
            [&] {
                return sinkReads({"get-sink-mute", "@DEFAULT_SINK@"}, "no");
            },
            "the mute key unmutes it again"));
        note("the volume keys stepped the output's volume and the mute key muted it");
    }

    // A click on the strip shows the music peek, whose controls reach the player; a click on the
    // card beside its controls opens the island.
    ASSERT_TRUE(clickNamed(song));
    ASSERT_TRUE(waitForShownNamed("Open the Island"));
    ASSERT_TRUE(clickNamed("Shuffle"));
    ASSERT_TRUE(player->waitForLine("called Set Shuffle", std::chrono::seconds(10)))
        << player->outputTail(10);
    // The click lands on the card's free corner, away from its controls, once the card stands
    // still: it grows into place as the peek opens.
    const auto card = stillFrameOf([] { return accessibleFrame("Korvane", "Open the Island"); },
                                   "the music peek's card");
    ASSERT_TRUE(card);
    input().clickAt(card->x + 4, card->y + card->height - 4);
    note("clicked the music peek's card");
    ASSERT_TRUE(waitForShownNamed("Open the Island", false));
    note("the music peek turned shuffle on and opened the island");

    // The Music page asks before the lyrics are looked up, then lights the line playing.
    ASSERT_TRUE(clickNamed("Music"));
    ASSERT_TRUE(clickNamed("Show Lyrics"));
    ASSERT_TRUE(waitForShownNamed("Streetlights hum a lower note"));
    note("the lyrics were looked up and the first line is lit");

    // The position bar seeks to the middle of the song; the lyrics follow.
    ASSERT_TRUE(clickNamed("Position"));
    ASSERT_TRUE(player->waitForLine("called SetPosition", std::chrono::seconds(10)))
        << player->outputTail(10);
    ASSERT_TRUE(waitForShownNamed("The city sighs"));
    note("the page sought to the middle of the song and the lyrics followed");

    // The volume bar stands at the player's volume, one half: a click at four fifths raises it.
    const auto volume = accessibleFrame("Korvane", "Music Volume");
    ASSERT_TRUE(volume);
    input().clickAt(volume->x + volume->width * 4 / 5, volume->centreY());
    ASSERT_TRUE(player->waitForLine("called Set Volume", std::chrono::seconds(10)))
        << player->outputTail(10);
    note("the page set the player's volume");

    // The sound mixer sets the desktop's output volume.
    ASSERT_TRUE(clickNamed("Sound Mixer"));
    ASSERT_TRUE(waitForShownNamed("System"));
    desktop().audio().pactl({"set-sink-volume", "@DEFAULT_SINK@", "40%"});
    const auto system = accessibleFrame("Korvane", "System");
    ASSERT_TRUE(system);
    input().clickAt(system->x + system->width * 9 / 10, system->centreY());
    ASSERT_TRUE(waitFor(
        [&] {
            std::string listing;
            desktop().audio().pactl({"get-sink-volume", "@DEFAULT_SINK@"}, &listing);
            return listing.find(" 40%") == std::string::npos &&
                   listing.find('%') != std::string::npos;
        },
        "the mixer's System bar sets the output's volume"));
    ASSERT_TRUE(clickNamed("Sound Mixer"));
    ASSERT_TRUE(waitForShownNamed("System", false));
    note("the sound mixer set the desktop's output volume");

    // The player's playlists, from the page's button: a pick starts one, and the panel closes.
    ASSERT_TRUE(clickNamed("Playlists"));
    ASSERT_TRUE(clickNamed("Late Night"));
    ASSERT_TRUE(player->waitForLine("called ActivatePlaylist /org/korvane/journey/playlist/2",
                                    std::chrono::seconds(10)))
        << player->outputTail(10);
    ASSERT_TRUE(waitForShownNamed("Late Night", false));
    note("the page started the player's playlist Late Night");

    // The page brings the player's window forward.
    ASSERT_TRUE(clickNamed("Show in journeyplayer"));
    ASSERT_TRUE(player->waitForLine("called Raise", std::chrono::seconds(10)))
        << player->outputTail(10);
    note("the page brought the player forward");

    // The Music page pauses the player and skips to the next song, whose lyrics it looks up.
    ASSERT_TRUE(clickNamed("Pause"));
    ASSERT_TRUE(player->waitForLine("called PlayPause", std::chrono::seconds(10)))
        << player->outputTail(10);
    ASSERT_TRUE(waitForShownNamed("Play"));
    ASSERT_TRUE(clickNamed("Next"));
    ASSERT_TRUE(player->waitForLine("called Next", std::chrono::seconds(10)));
    ASSERT_TRUE(waitForShownNamed("No synced lyrics for this song"));
    note("the Music page paused the player and skipped to the next song, which has no lyrics");
    ASSERT_TRUE(toggleIslandByShortcut());
    player.reset();
    ASSERT_TRUE(waitForShownNamed("Blue Hour (Live), The Quiet Hours", false));
    note("the strip went with the player");
    finish();
}

}  // namespace
}  // namespace korvane::journeys
