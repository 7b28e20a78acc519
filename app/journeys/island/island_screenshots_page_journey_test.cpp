// The island's screenshots page: held open from the open island's Screenshot tool, it shows, and
// the release that ends the hold takes no screenshot. Its capture column takes a screenshot of
// the whole screen, which the island shows in its peek and keeps on the shelf of recent
// screenshots, whose card a screen reader opens by its action More; the shelf's two-click Clear
// empties it again. A timed screenshot counts down in
// the drawn ridud at the top of the screen while the island is folded.

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandScreenshotsPageJourney = Journey;

TEST_F(IslandScreenshotsPageJourney, HoldingTheScreenshotToolOpensTheScreenshotsPage) {
    ASSERT_TRUE(openTheScreenshotsPageByHoldingTheScreenshotTool());
    finish();
}

TEST_F(IslandScreenshotsPageJourney, TheScreenshotsPageKeepsAScreenshotOfTheScreenAndClearsIt) {
    ASSERT_TRUE(openTheScreenshotsPageByHoldingTheScreenshotTool());
    ASSERT_TRUE(waitForText("No Screenshots Yet"));
    ASSERT_TRUE(clickNamed("Screen"));
    // The island steps aside for the capture and shows the picture in its peek; closed, the
    // island opens again on the screenshots page, whose shelf now holds it.
    ASSERT_TRUE(clickNamed("Close"));
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    if (!waitForShownNamed("Clear")) {
        ASSERT_TRUE(holdTheScreenshotToolForItsPage());
    }
    ASSERT_TRUE(waitForShownNamed("Clear"));
    ASSERT_TRUE(waitForShownNamed("No Screenshots Yet", false));
    ASSERT_TRUE(alive("a screenshot on the shelf"));

    // A screen reader's user, the island opened by its shortcut and the pointer away, opens and
    // closes the card's detail through its action.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressNamedAction("Screenshot", "More Options"));
    ASSERT_TRUE(pressNamedAction("Screenshot", "More"));
    EXPECT_TRUE(waitForShownNamed("Show in File Manager")) << "More opened no detail";
    ASSERT_TRUE(pressNamedAction("Screenshot", "More"));
    EXPECT_TRUE(waitForShownNamed("Show in File Manager", false)) << "More again left it open";
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Clear"));
    ASSERT_TRUE(clickNamed("Clear Recent Screenshots"));
    ASSERT_TRUE(waitForShownNamed("No Screenshots Yet"));
    ASSERT_TRUE(alive("the shelf cleared"));
    finish();
}

TEST_F(IslandScreenshotsPageJourney, AFoldedIslandCountsATimedScreenshotDown) {
    ASSERT_TRUE(openTheScreenshotsPageByHoldingTheScreenshotTool());
    ASSERT_TRUE(clickNamed("Capture the whole screen in 10 sec"));
    ASSERT_TRUE(leaveIslandFolded());
    std::optional<ScreenRect> strip;
    EXPECT_TRUE(waitFor(
        [&] {
            strip = accessibleFrame("Korvane", "Screenshot");
            return strip && strip->width > 100;
        },
        "the countdown's strip, not a lone symbol, at the top of the screen"));
    ASSERT_TRUE(strip.has_value());
    EXPECT_LT(strip->y, 40);
    ASSERT_TRUE(alive("the countdown"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
