#include "island/timer/island_timer_alert_card.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandTimerAlertCardTest, HangsBelowTheButtonCentredAndPushedInwards) {
    const struct {
        Rect button;
        double width, height;
        bool atTop;
        IslandTimerAlertCardPlace place;
    } cases[] = {
        // Room enough: centred on the button, 8 below it, pointer over its middle.
        {{300, 10, 28, 28}, 800, 300, true, {128, 46, 186, true, true}},
        // Near the right end of a narrow space: slid left, the pointer moves right.
        {{560, 10, 28, 28}, 600, 300, true, {228, 46, 346, true, true}},
        // Narrower than the card: at 0.
        {{100, 10, 28, 28}, 300, 300, true, {0, 46, 114, true, true}},
        // Too little room below: pushed up (it may pass the far end by 14), no pointer.
        {{300, 10, 28, 28}, 800, 100, true, {128, 6, 186, false, true}},
        // Standing on the bottom: above the button.
        {{300, 250, 28, 28}, 800, 300, false, {128, 134, 186, true, false}},
        // Too close to the top: it rises 14 past it at most.
        {{300, 50, 28, 28}, 800, 300, false, {128, -14, 186, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IslandTimerAlertCardPlace::make(c.button, c.width, c.height, c.atTop), c.place)
            << c.button.x << "," << c.button.y << " in " << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace korvane
