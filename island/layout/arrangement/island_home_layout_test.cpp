#include "island/layout/arrangement/island_home_layout.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using IslandHomeLayoutPlacement = IslandHomeLayout::Placement;
constexpr auto S = IslandWidgetSize::small;
constexpr auto M = IslandWidgetSize::medium;

TEST(IslandHomeLayout, PacksRowByRowAndStartsANewRowForWhatDoesNotFit) {
    const struct {
        const char* name;
        std::vector<IslandWidgetSize> sizes;
        int columns;
        std::vector<IslandHomeLayoutPlacement> placed;
        int rows;
    } cases[] = {
        {"empty", {}, 4, {}, 0},
        {"one row of smalls", {S, S, S, S}, 4, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}}, 1},
        {"a full row ends it",
         {S, S, S, S, S},
         4,
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {0, 1, 1}},
         2},
        {"a medium that does not fit moves down",
         {S, S, S, M, S},
         4,
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {0, 1, 2}, {2, 1, 1}},
         2},
        {"mediums side by side", {M, M, M}, 4, {{0, 0, 2}, {2, 0, 2}, {0, 1, 2}}, 2},
        {"a one-column grid caps the span", {M, S, M}, 1, {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}}, 3},
        {"fewer than one column counts as one", {S, M}, 0, {{0, 0, 1}, {0, 1, 1}}, 2},
        {"odd column count", {M, M, S}, 3, {{0, 0, 2}, {0, 1, 2}, {2, 1, 1}}, 2},
    };
    for (const auto& c : cases) {
        const auto placed = IslandHomeLayout::placements(c.sizes, c.columns);
        EXPECT_EQ(placed, c.placed) << c.name;
        EXPECT_EQ(IslandHomeLayout::rowCount(placed), c.rows) << c.name;
    }
}

}  // namespace
}  // namespace korvane
