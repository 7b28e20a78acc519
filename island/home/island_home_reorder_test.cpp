#include "island/home/island_home_reorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "island/home/island_home_editor_layout.h"
#include "island/layout/arrangement/island_home_layout.h"

namespace korvane {
namespace {

// The nearest position worked out the long way: every candidate packed from scratch.
int nearestByPackingEach(std::vector<IslandWidgetSize> sizes, int from, Point centre, int columns,
                         double cellWidth) {
    const IslandWidgetSize dragged = sizes[static_cast<std::size_t>(from)];
    sizes.erase(sizes.begin() + from);
    int best = from;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int t = 0; t <= static_cast<int>(sizes.size()); ++t) {
        auto candidate = sizes;
        candidate.insert(candidate.begin() + t, dragged);
        const auto p =
            IslandHomeLayout::placements(candidate, columns)[static_cast<std::size_t>(t)];
        const double x = (cellWidth + 8) * p.column + (cellWidth * p.span + 8 * (p.span - 1)) / 2;
        const double y = 136.0 * p.row + 64;
        const double d = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
        if (std::abs(d - bestDistance) <= 0.5) {
            if (t == from) {
                best = t;
                bestDistance = d;
            }
        } else if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

TEST(IslandHomeReorder, PicksTheCandidateAPackingFromScratchWouldPick) {
    const auto s = IslandWidgetSize::small;
    const auto m = IslandWidgetSize::medium;
    const std::vector<std::vector<IslandWidgetSize>> pages = {
        {m, m, m, s, s, s, s, s}, {s, s, s, m, s}, {m, s, m, s, m}, {s}, {s, m}};
    for (const auto& sizes : pages) {
        for (int columns : {1, 3, 4, 5}) {
            for (int from = 0; from < static_cast<int>(sizes.size()); ++from) {
                for (double x = -40; x < 700; x += 37) {
                    for (double y = -40; y < 600; y += 41) {
                        EXPECT_EQ(islandHomeNearestPosition(sizes, from, {x, y}, columns, 118),
                                  nearestByPackingEach(sizes, from, {x, y}, columns, 118))
                            << sizes.size() << " " << columns << " " << from << " " << x << ","
                            << y;
                    }
                }
            }
        }
    }
}

TEST(IslandHomeReorder, MovesTowardsThePointerAndStaysPutBetweenEqualPlaces) {
    const auto s = IslandWidgetSize::small;
    const std::vector<IslandWidgetSize> sizes = {s, s, s, s};
    // Over the last slot of the row.
    EXPECT_EQ(islandHomeNearestPosition(sizes, 0, {3 * 126 + 59, 64}, 4, 118), 3);
    // Exactly between slots 0 and 1: the tile keeps its place.
    EXPECT_EQ(islandHomeNearestPosition(sizes, 1, {122, 64}, 4, 118), 1);
    EXPECT_EQ(islandHomeNearestPosition(sizes, 0, {122, 64}, 4, 118), 0);
    // A position outside the page changes nothing.
    EXPECT_EQ(islandHomeNearestPosition(sizes, 7, {0, 0}, 4, 118), 7);
}

}  // namespace
}  // namespace korvane
