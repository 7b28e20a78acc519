#include "island/timer/island_scroll_steps.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Event = IslandScrollSteps::Event;

TEST(IslandScrollStepsTest, PreciseScrollingStepsEverySixteenPointsKeepingTheRest) {
    IslandScrollSteps steps;
    EXPECT_EQ(steps.turn({.pixelDelta = 10}), 0);
    EXPECT_EQ(steps.turn({.pixelDelta = 5}), 0) << "15 points so far";
    EXPECT_EQ(steps.turn({.pixelDelta = 1}), 1);
    EXPECT_EQ(steps.turn({.pixelDelta = 40}), 2) << "8 points kept";
    EXPECT_EQ(steps.turn({.pixelDelta = -24}), -1);
    EXPECT_EQ(steps.turn({.pixelDelta = 300, .momentum = true}), 0) << "a flick's momentum";
}

TEST(IslandScrollStepsTest, AWheelStepsAtLeastOncePerEventAndTheDeviceSetsTheDirection) {
    const struct {
        Event event;
        int steps;
    } cases[] = {
        {{.angleDelta = 120}, 1},
        {{.angleDelta = 15}, 1},  // a fine wheel's part notch
        {{.angleDelta = -360}, -3},
        {{.angleDelta = -120, .inverted = true}, 1},  // natural scrolling: the wheel went up
        {{.pixelDelta = -32, .inverted = true}, 2},
        {{}, 0},
    };
    for (const auto& c : cases) {
        IslandScrollSteps steps;
        EXPECT_EQ(steps.turn(c.event), c.steps)
            << c.event.pixelDelta << " " << c.event.angleDelta << " " << c.event.inverted;
    }
}

}  // namespace
}  // namespace korvane
