// The island's tools as a new user tries them: Lock Screen says where it was pressed why it
// cannot lock on a desktop without a login session, and the island's settings link opens the
// settings window, which says the Island settings are not there yet.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandToolsJourney = Journey;

TEST_F(IslandToolsJourney, ToolsThatCannotActHereSaySoWhereTheyWerePressed) {
    ASSERT_TRUE(hoverIslandOpen());
    // The journey's desktop has no login session to lock.
    ASSERT_TRUE(clickNamed("Lock Screen"));
    EXPECT_TRUE(waitForText("Couldn't lock this computer"));
    ASSERT_TRUE(alive("the island's tools"));

    // The gear beside the band names the settings of the page shown, the Home page.
    ASSERT_TRUE(clickNamed("Home Settings\u2026"));
    EXPECT_TRUE(waitFor([&] { return windowTitled("Settings").has_value(); }, 20s,
                        "the island's settings link opens the settings window"));
    EXPECT_TRUE(waitForText("The Island settings are not in this version of Korvane yet."));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
