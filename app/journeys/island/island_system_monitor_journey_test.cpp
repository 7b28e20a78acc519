// The island's System page as a new user opens it: from the open island's tab it reads the
// machine live: the top applications once two readings are in, and the uptime under them.

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/process_resources.h"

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
    // Folded, the page's view is kept for the next opening, and stops reading the machine.
    ASSERT_TRUE(leaveIslandFolded());
    const auto used = restingProcessorTime(program().pid());
    note("folded, 3 s at rest took " + std::to_string(used.count()) + " ms of processor time");
    EXPECT_LT(used.count(), 150) << "the folded System page keeps working";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
