#include "island/strip/island_peek_stack.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr Size kContainer{400, 300};
constexpr Size kStrip{200, 32};
constexpr Size kCard{360, 142};

TEST(IslandPeekStackTest, AtTheTopTheStripTouchesTheEdgeAndTheCardHangsBelowIt) {
    const auto layout = islandPeekStackLayout(IslandEdge::top, 8, kContainer, kStrip, kCard);
    EXPECT_EQ(layout.strip, (Rect{100, 0, 200, 32}));
    EXPECT_EQ(layout.content, (Rect{20, 40, 360, 142}));
    EXPECT_EQ(layout.content.y - (layout.strip.y + layout.strip.height), 8);
}

TEST(IslandPeekStackTest, AtTheBottomTheStripSitsLowestAndTheCardStandsAboveIt) {
    const auto layout = islandPeekStackLayout(IslandEdge::bottom, 8, kContainer, kStrip, kCard);
    EXPECT_EQ(layout.strip, (Rect{100, 268, 200, 32}));
    EXPECT_EQ(layout.content, (Rect{20, 118, 360, 142}));
    EXPECT_EQ(layout.strip.y - (layout.content.y + layout.content.height), 8);
}

TEST(IslandPeekStackTest, TheStackTakesBothAndTheGapByItself) {
    EXPECT_EQ(islandPeekStackSize(8, kStrip, kCard), (Size{360, 182}));
    EXPECT_EQ(islandPeekStackSize(0, {300, 32}, {100, 64}), (Size{300, 96}));
    // Laid out in exactly that size, the card fills the room left at either edge.
    const Size fitted = islandPeekStackSize(6, kStrip, kCard);
    for (IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        const auto layout = islandPeekStackLayout(edge, 6, fitted, kStrip, kCard);
        EXPECT_EQ(layout.content.x, 0);
        EXPECT_GE(layout.content.y, 0);
        EXPECT_LE(layout.content.y + layout.content.height, fitted.height);
    }
}

}  // namespace
}  // namespace korvane
