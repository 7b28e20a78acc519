// The island as a screen reader's user meets it, the island opened by its shortcut and the
// pointer put away: each tool offers its further actions by name over the accessibility bus,
// and each does as a hold on it does, opening the tool's menu or page; Home's tiles offer to
// open their pages and to edit Home, and the editor's tiles to move, resize, remove and add a
// widget.

#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandScreenReaderJourney = Journey;

constexpr const char* kReadProgram = "Korvane";

// A tool's named action and what shows once it has run.
struct ReaderToolAction {
    const char* tool;
    const char* action;
    const char* shows;
};

TEST_F(IslandScreenReaderJourney, TheToolsAndHomeOfferTheirNamedActionsWithThePointerAway) {
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();

    // Each opens its tool's menu, closing the one open before it.
    const ReaderToolAction menus[] = {
        {"AI Assistant", "Choose a Tab", "Meeting Notes"},
        {"Screen Recording", "More Options", "Screen Recording Settings\u2026"},
        {"Keep Awake", "Choose How Long", "Keep Awake Settings\u2026"},
        {"Lock Keyboard", "Choose How Long", "Clean Screen"},
        {"Focus", "Choose a Focus", "Do Not Disturb"},
    };
    for (const ReaderToolAction& menu : menus) {
        SCOPED_TRACE(menu.tool);
        ASSERT_TRUE(offersNamedActions(menu.tool, {menu.action}));
        ASSERT_TRUE(pressNamedAction(menu.tool, menu.action));
        EXPECT_TRUE(waitForShownNamed(menu.shows)) << menu.action << " opened no menu";
    }
    // Each opens its tool's page, as a hold does, the menu before it closing.
    const ReaderToolAction pages[] = {
        {"Color Picker", "Show Colors", "No Colors Yet"},
        {"Timer", "Choose How Long", "Quick Start"},
        {"Microphone", "Microphone", "Dictate With"},
        {"Dictate", "Quick Controls", "Selected Text"},
    };
    for (const ReaderToolAction& page : pages) {
        SCOPED_TRACE(page.tool);
        ASSERT_TRUE(pressNamedAction(page.tool, page.action));
        EXPECT_TRUE(waitForText(page.shows)) << page.action << " opened no page";
        EXPECT_TRUE(islandOpen()) << "the island folded";
    }
    EXPECT_TRUE(waitForShownNamed("Do Not Disturb", false)) << "the Focus menu stayed open";

    // The stopwatch, started by a screen reader's press, is reset by its Reset.
    const auto stopwatchSays = [&](const std::string& start) {
        std::vector<std::string> values;
        const bool says = waitFor(
            [&] {
                values = accessibleDescriptions(kReadProgram, "Stopwatch");
                for (const std::string& value : values)
                    if (value.starts_with(start))
                        return true;
                return false;
            },
            "the Stopwatch reads \"" + start + "\"");
        for (const std::string& value : values)
            note("the Stopwatch reads \"" + value + "\"");
        return says;
    };
    ASSERT_TRUE(pressThroughTheBus("Stopwatch"));
    ASSERT_TRUE(stopwatchSays("Running"));
    ASSERT_TRUE(pressNamedAction("Stopwatch", "Reset"));
    EXPECT_TRUE(stopwatchSays("Off"));

    // Home's tiles open their pages and start the editor.
    ASSERT_TRUE(pressThroughTheBus("Home"));
    ASSERT_TRUE(offersNamedActions("Timer", {"Open Timer", "Edit Widgets"}));
    ASSERT_TRUE(pressNamedAction("Timer", "Open Timer"));
    EXPECT_TRUE(waitForText("Quick Start")) << "Open Timer did not open the Timer page";
    ASSERT_TRUE(pressThroughTheBus("Home"));
    ASSERT_TRUE(pressNamedAction("Stopwatch", "Edit Widgets"));
    ASSERT_TRUE(waitForShownNamed("Done")) << "Edit Widgets did not start the editor";

    // In the editor a tile moves earlier, and a shelf widget comes onto Home.
    ASSERT_TRUE(offersNamedActions("Timer", {"Remove from Home", "Move Earlier", "Move Later"}));
    // The editor's tile, not the band's Timer tool.
    const auto timerTile = [] {
        return accessibleFrameOffering(kReadProgram, "Timer", "Remove from Home");
    };
    const std::optional<ScreenRect> before = timerTile();
    ASSERT_TRUE(before);
    ASSERT_TRUE(pressNamedAction("Timer", "Move Earlier"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto now = timerTile();
            return now && (now->y < before->y || (now->y == before->y && now->x < before->x));
        },
        "the Timer tile moves one place earlier"));
    ASSERT_TRUE(offersNamedActions("Battery", {"Add to Home"}));
    ASSERT_TRUE(pressNamedAction("Battery", "Add to Home"));
    EXPECT_TRUE(offersNamedActions("Battery", {"Remove from Home"}))
        << "the Battery widget did not come onto Home";
    ASSERT_TRUE(pressThroughTheBus("Done"));
    EXPECT_TRUE(waitForShownNamed("Done", false));
    ASSERT_TRUE(alive("a screen reader's way through the island"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
