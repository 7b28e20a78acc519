#include "island/presentation/island_free_anchor.h"

#include <gtest/gtest.h>

#include <vector>

#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"

namespace korvane {
namespace {

TEST(IslandFreeAnchorTest, KeepsTheIslandInsideItsDisplay) {
    struct Case {
        const char* name;
        IslandDisplay display;
        std::optional<Point> stored;
        double islandHeight;
        Point anchor;
    };
    IslandDisplay drawn = testing::builtInIslandDisplay();
    drawn.ridud.reset();
    drawn.standInRidud = Rect{900, 953.5, 165, 28.5};
    IslandDisplay plain = drawn;
    plain.standInRidud.reset();
    IslandDisplay bottomEdge = testing::builtInIslandDisplay();
    bottomEdge.edge = IslandEdge::bottom;
    IslandDisplay narrow = plain;
    narrow.frame = {0, 0, 400, 982};
    IslandDisplay low = plain;
    low.frame = {0, 0, 1512, 100};
    IslandDisplay second = testing::builtInIslandDisplay();
    second.frame = {1512, 0, 1512, 982};
    second.ridud.reset();
    const std::vector<Case> cases = {
        {"nothing stored: under the housing, below the menu bar",
         testing::builtInIslandDisplay(),
         std::nullopt,
         0,
         {755.5, 939}},
        {"nothing stored, drawn housing", drawn, std::nullopt, 0, {982.5, 939}},
        {"nothing stored, no housing: display centre", plain, std::nullopt, 0, {756, 939}},
        {"bottom edge ignores the housing", bottomEdge, std::nullopt, 0, {756, 939}},
        {"stored anchor kept", testing::builtInIslandDisplay(), Point{600, 500}, 0, {600, 500}},
        {"stored off the display: default",
         testing::builtInIslandDisplay(),
         Point{2000, 500},
         0,
         {755.5, 939}},
        {"stored on its top edge is off the display",
         testing::builtInIslandDisplay(),
         Point{600, 982},
         0,
         {755.5, 939}},
        {"half off the right edge: 24 points inside",
         testing::builtInIslandDisplay(),
         Point{1500, 500},
         0,
         {1078, 500}},
        {"past the left edge", testing::builtInIslandDisplay(), Point{10, 500}, 0, {434, 500}},
        {"up into the menu bar", testing::builtInIslandDisplay(), Point{600, 975}, 0, {600, 939}},
        {"down to the dock", testing::builtInIslandDisplay(), Point{600, 20}, 0, {600, 76}},
        {"the whole island stays above the dock",
         testing::builtInIslandDisplay(),
         Point{600, 200},
         200,
         {600, 276}},
        {"display narrower than the island: left limit", narrow, std::nullopt, 0, {200, 939}},
        {"too low for the island: the menu bar wins", low, std::nullopt, 200, {756, 57}},
        {"second display: its own frame", second, Point{100, 500}, 0, {2268, 939}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(islandFreeAnchor(c.display, c.stored, c.islandHeight), c.anchor) << c.name;
    }
}

}  // namespace
}  // namespace korvane
