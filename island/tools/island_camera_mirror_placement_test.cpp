#include "island/tools/island_camera_mirror_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using Presentation = IslandPresentation;

// A built-in display with a camera housing, and an external one to its right with a drawn
// housing off its middle.
IslandDisplay builtInMirrorDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{680, 950, 152, 32};
    display.menuBarHeight = 32;
    return display;
}
IslandDisplay externalMirrorDisplay() {
    IslandDisplay display;
    display.frame = {1512, 0, 1920, 1080};
    display.menuBarHeight = 24;
    display.standInRidud = Rect{2300, 1051.5, 165, 28.5};
    return display;
}

IslandMetrics openMetrics() {
    IslandMetrics metrics;
    metrics.edgeY = 982;
    metrics.edgeInset = 32;
    metrics.homeHeight = 264;
    return metrics;
}

TEST(IslandCameraMirrorPlacementTest, ChoosesDisplayEdgeAndCentre) {
    const std::vector<IslandDisplay> displays{builtInMirrorDisplay(), externalMirrorDisplay()};
    const Point onExternal{2000, 500};
    const Point offEveryDisplay{-50, -50};
    const struct {
        const char* name;
        Presentation presentation;
        bool pinned;
        std::optional<IslandDisplay> active;
        Point pointer;
        IslandPosition position;
        IslandTab tab;
        IslandCameraMirrorPlacement expected;
    } cases[] = {
        {"folded: the display under the pointer, below its menu bar, under the drawn housing",
         Presentation::compact,
         false,
         builtInMirrorDisplay(),
         onExternal,
         IslandPosition::top,
         IslandTab::home,
         {externalMirrorDisplay(), {2382.5, 1056}, false}},
        {"island at the bottom: the drawn housing does not count, the display's middle does",
         Presentation::compact,
         false,
         std::nullopt,
         onExternal,
         IslandPosition::bottom,
         IslandTab::home,
         {externalMirrorDisplay(), {2472, 1056}, false}},
        {"open: the island's display, under the camera housing; it will fold",
         Presentation::expanded,
         false,
         builtInMirrorDisplay(),
         onExternal,
         IslandPosition::top,
         IslandTab::home,
         {builtInMirrorDisplay(), {756, 950}, false}},
        {"peek without a display of its own: the pointer's",
         Presentation::peek,
         false,
         std::nullopt,
         onExternal,
         IslandPosition::top,
         IslandTab::home,
         {externalMirrorDisplay(), {2382.5, 1056}, false}},
        {"pinned open at the top: below the open Home page (982 - 32 - 66 - 264)",
         Presentation::expanded,
         true,
         builtInMirrorDisplay(),
         onExternal,
         IslandPosition::top,
         IslandTab::home,
         {builtInMirrorDisplay(), {756, 620}, true}},
        {"pinned open at the bottom: stays open, the mirror keeps to the menu bar",
         Presentation::expanded,
         true,
         builtInMirrorDisplay(),
         onExternal,
         IslandPosition::bottom,
         IslandTab::home,
         {builtInMirrorDisplay(), {756, 950}, true}},
        {"pointer off every display: the display the user works on",
         Presentation::hidden,
         false,
         std::nullopt,
         offEveryDisplay,
         IslandPosition::top,
         IslandTab::home,
         {externalMirrorDisplay(), {2382.5, 1056}, false}},
    };
    for (const auto& row : cases) {
        IslandCameraMirrorSituation situation;
        situation.presentation = row.presentation;
        situation.isPinned = row.pinned;
        situation.activeDisplay = row.active;
        situation.displays = displays;
        situation.pointer = row.pointer;
        situation.activeScreenDisplay = externalMirrorDisplay();
        situation.position = row.position;
        situation.metrics = openMetrics();
        situation.tab = row.tab;
        EXPECT_EQ(cameraMirrorPlacement(situation), row.expected) << row.name;
    }
}

TEST(IslandCameraMirrorPlacementTest, PinnedOpenPageLowersTheEdgeOnlyWhenTheIslandReachesBelowIt) {
    IslandCameraMirrorSituation situation;
    situation.presentation = Presentation::expanded;
    situation.isPinned = true;
    situation.activeDisplay = builtInMirrorDisplay();
    situation.metrics = openMetrics();
    situation.metrics.homeHeight = 500;  // held to the Home page's cap of 376
    EXPECT_EQ(cameraMirrorPlacement(situation)->anchor.y, 982 - 32 - 66 - 376);

    // An open island that ends above the menu bar's edge never lifts the mirror over the bar.
    situation.metrics.edgeY = 1200;
    situation.metrics.homeHeight = 0;
    EXPECT_EQ(cameraMirrorPlacement(situation)->anchor.y, 950);
}

TEST(IslandCameraMirrorPlacementTest, NoDisplayNoPlacement) {
    IslandCameraMirrorSituation situation;
    situation.presentation = Presentation::expanded;  // open, yet without a display
    EXPECT_EQ(cameraMirrorPlacement(situation), std::nullopt);
}

}  // namespace
}  // namespace korvane
