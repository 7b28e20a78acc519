#include "island/views/displays/island_displays_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

TEST(IslandDisplaysLookTest, CardsShareTheRoomBesideTheSideColumn) {
    struct Case {
        double pageWidth;
        int displays;
        double card;
    };
    for (const Case& c : {
             Case{700, 0, 476},  // no displays: one column
             Case{700, 1, 476},
             Case{700, 2, 233},
             Case{700, 3, 152},
             Case{700, 5, (700 - 244) / 3.0},  // more than three scroll, each a third
             Case{224, 1, 0},
             Case{100, 2, 0},  // narrower than the side column: no room, never below 0
             Case{std::numeric_limits<double>::quiet_NaN(), 1, 0},
         }) {
        EXPECT_DOUBLE_EQ(IslandDisplaysLook::cardWidth(c.pageWidth, c.displays), c.card)
            << c.pageWidth << " wide, " << c.displays << " displays";
    }
    EXPECT_TRUE(IslandDisplaysLook::isWide(320));
    EXPECT_FALSE(IslandDisplaysLook::isWide(319.9));
}

TEST(IslandDisplaysLookTest, TheCountdownRoundsUpAndStopsAtZero) {
    const double deadline = 1'000'000;
    EXPECT_EQ(IslandDisplaysLook::secondsLeft(deadline, deadline - 15'000), 15);
    EXPECT_EQ(IslandDisplaysLook::secondsLeft(deadline, deadline - 14'001), 15);
    EXPECT_EQ(IslandDisplaysLook::secondsLeft(deadline, deadline - 1), 1);
    EXPECT_EQ(IslandDisplaysLook::secondsLeft(deadline, deadline), 0);
    EXPECT_EQ(IslandDisplaysLook::secondsLeft(deadline, deadline + 5'000), 0);
}

}  // namespace
}  // namespace korvane
