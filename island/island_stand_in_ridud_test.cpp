#include "island/island_stand_in_ridud.h"

#include <gtest/gtest.h>

#include "island/testing/island_test_screens.h"

namespace korvane {
namespace {

TEST(IslandStandInRidudTest, NotchlessTopDisplaysWithTheRidudShapeAndBottomDisplaysGetOne) {
    const struct {
        const char* what;
        IslandPosition position;
        IslandShapeStyle shape;
        std::vector<double> frameXs;  // the served displays' frame x, in order
    } cases[] = {
        {"top, ridud: the external display only",
         IslandPosition::top,
         IslandShapeStyle::ridud,
         {1512}},
        {"top, pill: none", IslandPosition::top, IslandShapeStyle::pill, {}},
        {"bottom: every display", IslandPosition::bottom, IslandShapeStyle::ridud, {0, 1512}},
        {"bottom, pill: every display", IslandPosition::bottom, IslandShapeStyle::pill, {0, 1512}},
        {"free: none", IslandPosition::free, IslandShapeStyle::ridud, {}},
    };
    for (const auto& test : cases) {
        const auto displays =
            islandDisplays(testing::builtInAndExternalScreens(), 24, test.position, test.shape);
        std::vector<double> served;
        for (const IslandDisplay& display : standInRidudDisplays(displays))
            served.push_back(display.frame.x);
        EXPECT_EQ(served, test.frameXs) << test.what;
    }
}

TEST(IslandStandInRidudTest, TheShapeIsThePillOnlyAtTheFreePosition) {
    EXPECT_EQ(standInShapeStyle(IslandPosition::free, IslandShapeStyle::ridud),
              IslandShapeStyle::pill);
    EXPECT_EQ(standInShapeStyle(IslandPosition::top, IslandShapeStyle::ridud),
              IslandShapeStyle::ridud);
    EXPECT_EQ(standInShapeStyle(IslandPosition::bottom, IslandShapeStyle::pill),
              IslandShapeStyle::pill);
}

TEST(IslandStandInRidudTest, TheWindowHangsFromTheTopEdgeOrSitsOnTheBottomOne) {
    IslandMetrics metrics;
    metrics.centerX = 700;
    metrics.edgeY = 900;
    metrics.edge = IslandEdge::top;
    EXPECT_EQ(standInRidudFrame(metrics, {200, 32}), (Rect{600, 868, 200, 32}));
    metrics.edgeY = 70;
    metrics.edge = IslandEdge::bottom;
    EXPECT_EQ(standInRidudFrame(metrics, {200, 32}), (Rect{600, 70, 200, 32}));
}

}  // namespace
}  // namespace korvane
