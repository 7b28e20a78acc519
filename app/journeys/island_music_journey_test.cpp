// A music player plays a song: the island's strip shows it (named by the song for a screen
// reader), and when the player quits the strip goes at once.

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
    player.reset();
    ASSERT_TRUE(waitForShownNamed(song, false));
    note("the strip went with the player");
    finish();
}

}  // namespace
}  // namespace korvane::journeys
