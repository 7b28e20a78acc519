// The island's System page as a new user opens it: from the open island's tab it reads the
// machine live: the top applications once two readings are in, and the uptime under them.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandSystemMonitorJourney = Journey;

TEST_F(IslandSystemMonitorJourney, TheSystemPageShowsTheMachineLive) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("System Monitor"));
    // The processor's share outside the user's programs needs two readings.
    EXPECT_TRUE(waitForShownNamed("System Processes"));
    EXPECT_TRUE(waitForShownNamed("Measuring\u2026", false));
    EXPECT_TRUE(waitForText("Uptime: "));
    ASSERT_TRUE(alive("the System page"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
