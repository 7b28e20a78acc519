#include "island/views/controls/look/island_marquee.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane {
namespace {

TEST(IslandMarqueeTest, OnlyATextMoreThanAPointWiderThanItsLaidOutRoomScrolls) {
    struct Case {
        double text;
        double room;
        bool reduceMotion;
        bool scrolls;
    };
    const Case cases[] = {
        {100, 100, false, false},    // exactly as wide
        {101, 100, false, false},    // a point wider
        {100.4, 100, false, false},  // rounded up to 101
        {102, 100, false, true},     // two points wider
        {200, 100, false, true},     // twice as wide
        {200, 100, true, false},     // reduced motion keeps it still
        {0, 100, false, false},      // an empty text
        {200, 0, false, false},      // a room not laid out yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(IslandMarquee::scrolls(c.text, c.room, c.reduceMotion), c.scrolls)
            << c.text << " in " << c.room << (c.reduceMotion ? " with reduced motion" : "");
}

TEST(IslandMarqueeTest, APassMovesTheTextAndTheGapAt26PointsASecond) {
    // A text 200 points wide moves 238 points a pass, in 238 / 26 seconds after its rest.
    EXPECT_EQ(IslandMarquee::passMilliseconds(200), std::lround(238.0 / 26 * 1000));
    EXPECT_EQ(IslandMarquee::passMilliseconds(199.2), IslandMarquee::passMilliseconds(200));
    EXPECT_EQ(IslandMarquee::passMilliseconds(std::nan("")), 0);
    EXPECT_EQ(IslandMarquee().restMilliseconds(), 1800);
}

TEST(IslandMarqueeTest, ThePairShowsAtTheNearestWholeDevicePixel) {
    struct Case {
        double offset;
        double ratio;
        double shown;
    };
    const Case cases[] = {
        {-12.4, 1, -12}, {-12.6, 1, -13}, {-12.3, 2, -12.5}, {-12.2, 2, -12},
        {-0.2, 1, 0},    {2, 1.5, 2},     {-7.1, 0, -7},     {std::nan(""), 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(IslandMarquee::shownOffset(c.offset, c.ratio), c.shown)
            << c.offset << " at " << c.ratio;
}

}  // namespace
}  // namespace korvane
