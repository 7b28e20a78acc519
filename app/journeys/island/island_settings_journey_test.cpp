// The settings window's Island pane as a user meets it: the pane lists its pages with their
// values; hiding a widget on the Home & Lock Screen page counts one widget less on the pane's row,
// and the count holds after a restart.

#include <chrono>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandSettingsJourney : public Journey {
protected:
    bool openIslandPane() {
        return pickFromTray("Settings\u2026") &&
               waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                       "Settings\u2026 in the tray menu opens the settings window") &&
               clickNamed("Island") && waitForShownNamed("Open Island");
    }
};

TEST_F(IslandSettingsJourney, APageEditsItsSettingAndThePaneReadsItAfterARestart) {
    ASSERT_TRUE(openIslandPane());
    EXPECT_TRUE(waitForShownNamed("Music, On")) << "the page rows show their values";
    ASSERT_TRUE(clickNamed("Home & Lock Screen, 8 widgets"));
    ASSERT_TRUE(clickNamed("Show Timer"));
    ASSERT_TRUE(clickNamed("Back"));
    EXPECT_TRUE(waitForShownNamed("Home & Lock Screen, 7 widgets"));

    ASSERT_TRUE(restartProgram(1s));
    ASSERT_TRUE(openIslandPane());
    EXPECT_TRUE(waitForShownNamed("Home & Lock Screen, 7 widgets"))
        << "the hidden timer stayed hidden";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
