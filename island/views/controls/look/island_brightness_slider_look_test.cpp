#include "island/views/controls/look/island_brightness_slider_look.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandBrightnessSliderLookTest, ADragSetsTheLevelWhoseFillEndsUnderThePointer) {
    // A track 126 wide and 26 high: the fill's end moves over 100 points.
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::dragLevel(13, 126, 26), 0);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::dragLevel(63, 126, 26), 0.5);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::dragLevel(-40, 126, 26), 0);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::dragLevel(400, 126, 26), 1);
    // No wider than high: every drag gives 0.
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::dragLevel(20, 26, 26), 0);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::fillWidth(0, 126, 26), 26);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::fillWidth(0.5, 126, 26), 76);
    EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::fillWidth(3, 126, 26), 126);
}

TEST(IslandBrightnessSliderLookTest, StepsLandOnTheSixteenthGrid) {
    struct Case {
        double level;
        bool up;
        double next;
    };
    for (const Case& c : {
             Case{0.52, true, 0.5625},
             Case{0.52, false, 0.5},
             Case{0.5, true, 0.5625},
             Case{0.5, false, 0.4375},
             Case{1, true, 1},
             Case{1, false, 0.9375},
             Case{0, false, 0},
             Case{0, true, 0.0625},
             Case{-0.3, true, 0.0625},
             Case{1.7, false, 0.9375},
         }) {
        EXPECT_DOUBLE_EQ(IslandBrightnessSliderLook::steppedLevel(c.level, c.up), c.next)
            << c.level << (c.up ? " up" : " down");
    }
}

}  // namespace
}  // namespace korvane
