#include "island/timer/island_scroll_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    // A glitch of the device is forgotten with what was kept: 10 points later nothing steps.
    EXPECT_EQ(steps.turn({.pixelDelta = 12}), 0) << "12 points kept";
    EXPECT_EQ(steps.turn({.pixelDelta = 1e300}), 0);
    EXPECT_EQ(steps.turn({.pixelDelta = 10}), 0);
    EXPECT_EQ(steps.turn({.pixelDelta = 6}), 1);
}

TEST(IslandScrollStepsTest, AWheelStepsAtLeastOncePerEventAndTheDeviceSetsTheDirection) {
    const struct {
        Event event;
        int steps;
    } cases[] = {
        {{.angleDelta = 120}, 1},
        {{.angleDelta = 15}, 1},  // a fine wheel's part notch
        {{.angleDelta = -360}, -3},
        // Notches rounded, halves away from zero: 0.3, 1.4, 2.5 and -0.2 notches.
        {{.angleDelta = 36}, 1},
        {{.angleDelta = 168}, 1},
        {{.angleDelta = 300}, 3},
        {{.angleDelta = -24}, -1},
        {{.angleDelta = -300}, -3},
        // Deltas no device reports turn nothing.
        {{.angleDelta = 1e300}, 0},
        {{.angleDelta = -1e300}, 0},
        {{.angleDelta = std::nan("")}, 0},
        {{.pixelDelta = 1e300}, 0},
        {{.pixelDelta = -1e300, .inverted = true}, 0},
        {{.pixelDelta = std::numeric_limits<double>::infinity()}, 0},
        {{.pixelDelta = std::nan("")}, 0},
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
