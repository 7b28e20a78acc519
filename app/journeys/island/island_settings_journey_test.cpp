// The settings window's Island pane as a user meets it: the pane lists its pages with their
// values; a screen reader moves a widget down and up on the Home & Lock Screen page through its
// row's actions; hiding a widget there counts one widget less on the pane's row, and the count
// holds after a restart.

#include <chrono>

#include "app/journeys/testing/accessible_reader.h"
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
    // A screen reader's user, the pointer away, moves the Up Next widget down a place and back
    // through its row's actions; the first widget moves down only.
    movePointerAway();
    ASSERT_TRUE(offersNamedActions("Up Next", {"Move Up", "Move Down"}));
    EXPECT_FALSE(accessibleOffers("Korvane", "Now Playing", {"Move Up"})) << "the first widget";
    const auto upNextBeforeDictate = [&] {
        const auto upNext = accessibleFrameOffering("Korvane", "Up Next", "Move Down");
        const auto dictate = accessibleFrameOffering("Korvane", "Dictate", "Move Down");
        return upNext && dictate && upNext->y < dictate->y;
    };
    ASSERT_TRUE(waitFor(upNextBeforeDictate, "Up Next stands above Dictate"));
    ASSERT_TRUE(pressNamedAction("Up Next", "Move Down"));
    ASSERT_TRUE(waitFor([&] { return !upNextBeforeDictate(); }, "Up Next moves below Dictate"));
    ASSERT_TRUE(pressNamedAction("Up Next", "Move Up"));
    ASSERT_TRUE(waitFor(upNextBeforeDictate, "Up Next moves back above Dictate"));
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
