// The island's tools as a new user tries them: Lock Screen says where it was pressed why it
// cannot lock on a desktop without a login session, and the band offers no settings link for
// a page whose settings the settings window does not have yet.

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

    // The gear beside the band leads only where the settings window has a place: none for Home,
    // whose settings are still to come, so none is offered there.
    ASSERT_TRUE(waitForShownNamed("Calculator"));
    EXPECT_TRUE(waitForShownNamed("Home Settings\u2026", false));
    ASSERT_TRUE(alive("the Home page without its gear"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
