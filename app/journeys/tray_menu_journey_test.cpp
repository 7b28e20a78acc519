// The tray menu as a new user goes through it: "Open Island" opens the island, and "Welcome to
// Korvane…" brings the first-run window back, which closes again.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using TrayMenuJourney = Journey;

TEST_F(TrayMenuJourney, OpensTheIslandAndTheWelcomeWindow) {
    ASSERT_TRUE(pickFromTray("Open Island"));
    EXPECT_TRUE(
        waitFor([&] { return islandOpen(); }, "Open Island in the tray menu opens the island"));
    ASSERT_TRUE(alive("the tray menu's Open Island"));
    ASSERT_TRUE(pickFromTray("Welcome to Korvane\u2026"));
    ASSERT_TRUE(dismissWelcome()) << "Welcome to Korvane… in the tray menu opens the window";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
