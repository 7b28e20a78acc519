// Where the record menu and the recording card stand beside the record button, and the record
// menu's tiles, toggles and settings link.

#include "island/layout/buttons/island_record_menu.h"

#include <gtest/gtest.h>

#include "island/layout/buttons/island_pop_out.h"

namespace korvane {
namespace {

TEST(IslandRecordMenuTest, ThePopOutHangsUnderOrStandsOverTheButtonInsideTheArea) {
    const struct {
        const char* name;
        Rect anchor;
        Size area;
        Size popOut;
        IslandEdge edge;
        IslandPopOutPlacement placement;
    } cases[] = {
        {"centred under the button",
         {186, 40, 28, 28},
         {600, 300},
         kIslandRecordMenuSize,
         IslandEdge::top,
         {200 - 185, 76, true, 185, true}},
        // midX 480 in a 500-point area: kept inside at 500 - 370 = 130.
        {"at the right edge",
         {466, 40, 28, 28},
         {500, 300},
         kIslandRecordMenuSize,
         IslandEdge::top,
         {130, 76, true, 350, true}},
        {"at the left edge",
         {4, 40, 28, 28},
         {500, 300},
         kIslandRecordMenuSize,
         IslandEdge::top,
         {0, 76, true, 18, true}},
        {"an area narrower than the card",
         {100, 40, 28, 28},
         {300, 300},
         kIslandRecordMenuSize,
         IslandEdge::top,
         {0, 76, true, 114, true}},
        // Natural y 76 + 152 would pass the bottom by more than 14: lifted to 200 + 14 - 152 = 62,
        // with no pointer.
        {"too low at the top edge",
         {186, 40, 28, 28},
         {600, 200},
         kIslandRecordMenuSize,
         IslandEdge::top,
         {15, 62, true, 185, false}},
        {"the card at the top edge",
         {186, 40, 28, 28},
         {600, 300},
         kIslandRecordingCardSize,
         IslandEdge::top,
         {12, 76, true, 188, true}},
        // Natural y = 200 - 8 - 152 = 40.
        {"over the button at the bottom edge",
         {186, 200, 28, 28},
         {600, 300},
         kIslandRecordMenuSize,
         IslandEdge::bottom,
         {15, 40, false, 185, true}},
        // Natural y = 60 - 160 = -100: held at 14 points above the area's top.
        {"too high at the bottom edge",
         {186, 60, 28, 28},
         {600, 300},
         kIslandRecordMenuSize,
         IslandEdge::bottom,
         {15, -14, false, 185, false}},
        // Natural y = 280 - 160 = 120 would pass the bottom: held at 200 - 152 = 48.
        {"too low at the bottom edge",
         {186, 280, 28, 28},
         {600, 200},
         kIslandRecordMenuSize,
         IslandEdge::bottom,
         {15, 48, false, 185, false}},
    };
    for (const auto& item : cases)
        EXPECT_EQ(placeIslandPopOut(item.anchor, item.area, item.popOut, item.edge), item.placement)
            << item.name;
}

TEST(IslandRecordMenuTest, TheTilesStartEachModeAndTheTogglesNameTheirState) {
    const std::vector<IslandRecordModeTile> tiles = islandRecordModeTiles();
    ASSERT_EQ(tiles.size(), 3u);
    const ScreenRecordingMode modes[] = {ScreenRecordingMode::area, ScreenRecordingMode::window,
                                         ScreenRecordingMode::screen};
    const std::string_view symbols[] = {"rectangle.dashed.badge.record", "macwindow.badge.plus",
                                        "record.circle"};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].mode, modes[i]);
        EXPECT_EQ(tiles[i].symbol, symbols[i]);
        EXPECT_EQ(tiles[i].title, screenRecordingModeTitle(modes[i]));
        EXPECT_EQ(tiles[i].help, screenRecordingModeHelpText(modes[i]));
    }

    const std::vector<IslandRecordingToggleLook> toggles = islandRecordingToggles();
    const std::vector<IslandRecordingToggleLook> expected{
        {IslandRecordingOption::microphone, "Microphone", "mic.fill", "mic.slash"},
        {IslandRecordingOption::systemAudio, "System Audio", "speaker.wave.2.fill",
         "speaker.slash"},
        {IslandRecordingOption::showsClicks, "Show Clicks", "cursorarrow.click", "cursorarrow"},
    };
    EXPECT_EQ(toggles, expected);
    EXPECT_EQ(islandRecordingToggleHelp("Microphone", true), "Microphone: On");
    EXPECT_EQ(islandRecordingToggleHelp("System Audio", false), "System Audio: Off");
    EXPECT_EQ(islandRecordingToggleValue(true), "On");
    EXPECT_EQ(islandRecordingToggleValue(false), "Off");

    const IslandSettingsLink link = islandRecordSettingsLink();
    EXPECT_EQ(link.title, "Screen Recording Settings…");
    EXPECT_EQ(link.destination,
              (SettingsDestination{SettingsPane::island, IslandSettingsPage::screenRecording}));
}

}  // namespace
}  // namespace korvane
