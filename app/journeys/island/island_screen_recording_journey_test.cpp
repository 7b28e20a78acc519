// A whole screen recorded from the island's record menu: the frame's countdown shows in the
// middle of the screen and goes as the recording begins, and stopping saves the movie.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandScreenRecordingJourney = Journey;

TEST_F(IslandScreenRecordingJourney, RecordsTheScreenWithTheCountdownAndSavesTheMovie) {
    ASSERT_TRUE(recordTheScreenFromTheIslandMenu());
    finish();
}

}  // namespace
}  // namespace korvane::journeys
