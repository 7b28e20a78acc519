#include "island/views/controls/look/island_drag_bar_look.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane {
namespace {

TEST(IslandDragBarLookTest, TheFillKeepsFourPointsAndADragReadsThePointerOverTheWidth) {
    const struct {
        const char* name;
        double fraction;
        double width;
        double fill;
    } fills[] = {
        {.name = "empty", .fraction = 0, .width = 200, .fill = 4},
        {.name = "a sliver", .fraction = 0.01, .width = 200, .fill = 4},
        {.name = "a third", .fraction = 0.3, .width = 200, .fill = 60},
        {.name = "past the end", .fraction = 1.7, .width = 200, .fill = 200},
        {.name = "below the start", .fraction = -0.5, .width = 200, .fill = 4},
        {.name = "not a number", .fraction = std::nan(""), .width = 200, .fill = 4},
    };
    for (const auto& c : fills)
        EXPECT_DOUBLE_EQ(IslandDragBarLook::fillWidth(c.fraction, c.width), c.fill) << c.name;

    const struct {
        const char* name;
        double x;
        double width;
        double fraction;
    } drags[] = {
        {.name = "a quarter in", .x = 50, .width = 200, .fraction = 0.25},
        {.name = "left of the bar", .x = -30, .width = 200, .fraction = 0},
        {.name = "right of the bar", .x = 260, .width = 200, .fraction = 1},
        {.name = "a bar under a point wide: the coordinate itself", .x = 0.4, .width = 0.5,
         .fraction = 0.4},
        {.name = "the same, clamped", .x = 3, .width = 0.5, .fraction = 1},
        {.name = "not a number", .x = std::nan(""), .width = 200, .fraction = 0},
    };
    for (const auto& c : drags)
        EXPECT_DOUBLE_EQ(IslandDragBarLook::dragFraction(c.x, c.width), c.fraction) << c.name;
}

}  // namespace
}  // namespace korvane
