// The island's screenshots page: held open from the open island's Screenshot tool, it shows, and
// the release that ends the hold takes no screenshot.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandScreenshotsPageJourney = Journey;

TEST_F(IslandScreenshotsPageJourney, HoldingTheScreenshotToolOpensTheScreenshotsPage) {
    ASSERT_TRUE(openTheScreenshotsPageByHoldingTheScreenshotTool());
    finish();
}

}  // namespace
}  // namespace korvane::journeys
