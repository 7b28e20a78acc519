// Each of the island's pages shows its content the first time it opens after a start: the island
// opened by the pointer, the page's band tab clicked, and the page's own words and controls on
// screen, not an empty panel waiting for them. The pages that a tool or a shortcut opens (Timer,
// Microphone, Colors, Screenshots, Quick Controls, Battery) and the Meetings window are first
// opened in their own journeys.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandFirstOpenJourney = Journey;

TEST_F(IslandFirstOpenJourney, EveryBandPageShowsItsContentOnItsFirstOpen) {
    // Each band tab, and a control or text of its page that shows only once the page has drawn
    // its content (a fresh home: most pages say what they offer and how to start).
    const struct {
        const char* tab;
        const char* shown;
        // The page's field takes the keyboard, which keeps the island open when the pointer
        // leaves: its shortcut folds it.
        bool keepsTheIslandOpen = false;
    } pages[] = {
        {"Chat", "Ask Korvane", true},
        {"Reminders", "Connect to Reminders"},
        {"Music", "Nothing playing"},
        {"Weather", "Choose a Town\u2026"},
        {"Wallpaper", "There are no pictures here."},
        {"Clipboard", "Turn On Clipboard History"},
        {"Calculator", "Result"},
        {"Emoji", "Smileys & People"},
        {"Apps", "Add Apps"},
        {"Downloads", "Show Downloads"},
        {"System Monitor", "Memory"},
        {"Displays", "Night Shift"},
        {"Home", "Edit Widgets"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        ASSERT_TRUE(hoverIslandOpen());
        ASSERT_TRUE(clickBandTab(page.tab));
        EXPECT_TRUE(waitForShownNamed(page.shown));
        if (page.keepsTheIslandOpen) {
            ASSERT_TRUE(toggleIslandByShortcut());
            ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds by its shortcut"));
        } else {
            ASSERT_TRUE(leaveIslandFolded());
        }
    }
    finish();
}

}  // namespace
}  // namespace korvane::journeys
