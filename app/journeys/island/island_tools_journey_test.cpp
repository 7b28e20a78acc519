// The island's tools as a new user tries them: Lock Screen says where it was pressed why it
// cannot lock on a desktop without a login session, and the band's gear opens the page's own
// settings.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandToolsJourney = Journey;

TEST_F(IslandToolsJourney, ToolsThatCannotActHereSaySoWhereTheyWerePressed) {
    ASSERT_TRUE(hoverIslandOpen());
    // The journey's desktop has no login session to lock.
    ASSERT_TRUE(clickNamed("Lock Screen"));
    EXPECT_TRUE(waitForText("Couldn't lock this computer"));
    ASSERT_TRUE(alive("the island's tools"));

    // The gear beside the band leads to the page's own settings: Home's open the Island pane's
    // Home page.
    ASSERT_TRUE(clickNamed("Home Settings\u2026"));
    EXPECT_TRUE(waitForText("Home & Lock Screen"));
    ASSERT_TRUE(alive("the Home page's settings"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
