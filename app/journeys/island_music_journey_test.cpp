// A music player plays a song: the island's strip shows it (named by the song for a screen
// reader), the island's Music page pauses it and skips to the next one, and when the player
// quits the strip goes at once.

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/observed_process.h"

namespace korvane::journeys {
namespace {

class IslandMusicJourney : public Journey {};

TEST_F(IslandMusicJourney, APlayingSongShowsOnTheStripUntilThePlayerQuits) {
    const std::string song = "Blue Hour, The Quiet Hours";
    ASSERT_TRUE(waitForShownNamed(song, false));
    auto player = startMusicPlayer("Blue Hour", "The Quiet Hours");
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitForShownNamed(song));
    note("the island's strip shows the song");
    ASSERT_TRUE(alive("the song strip"));

    // The Music page plays and pauses the player.
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(clickNamed("Music"));
    ASSERT_TRUE(clickNamed("Pause"));
    ASSERT_TRUE(player->waitForLine("called PlayPause", std::chrono::seconds(10)))
        << player->outputTail(10);
    ASSERT_TRUE(waitForShownNamed("Play"));
    ASSERT_TRUE(clickNamed("Next"));
    ASSERT_TRUE(player->waitForLine("called Next", std::chrono::seconds(10)));
    note("the Music page paused the player and skipped to the next song");
    ASSERT_TRUE(toggleIslandByShortcut());
    player.reset();
    ASSERT_TRUE(waitForShownNamed(song, false));
    note("the strip went with the player");
    finish();
}

}  // namespace
}  // namespace korvane::journeys
