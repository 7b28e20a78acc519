// The voice bars, thinking dots and elapsed label as numbers: the level's clamp, the reduced-
// motion forms, the small meters, and the clock's hour switch and next tick.

#include "island/strip/island_activity_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(IslandActivityMarksTest, TheLevelIsClampedAndOddLevelsDrawAsSilence) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double level;
        double read;
    } cases[] = {{nan, 0},
                 {-0.4, 0},
                 {0, 0},
                 {0.3, 0.3},
                 {1, 1},
                 {2, 1},
                 {std::numeric_limits<double>::infinity(), 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(islandVoiceLevel(c.level), c.read) << c.level;
        for (int bar = 0; bar < 5; ++bar)
            for (double t : {0.0, 0.37, 12.9})
                EXPECT_DOUBLE_EQ(islandVoiceBarHeight(bar, t, c.level, 14, false),
                                 islandVoiceBarHeight(bar, t, c.read, 14, false))
                    << c.level;
    }
}

TEST(IslandActivityMarksTest, BarsWobbleInsideTheirBoundsAndFollowTheLevel) {
    const double tallest = 14;
    const double swing = tallest - 3;
    double lowest = tallest, highest = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        const double t = frame * 0.0667;
        for (int bar = 0; bar < 5; ++bar) {
            const double silent = islandVoiceBarHeight(bar, t, 0, tallest, false);
            // In silence a small wobble stays: between 0.042 and 0.12 of the swing above 3.
            EXPECT_GE(silent, 3 + 0.12 * 0.35 * swing - 1e-9);
            EXPECT_LE(silent, 3 + 0.12 * swing + 1e-9);
            const double loud = islandVoiceBarHeight(bar, t, 0.6, tallest, false);
            EXPECT_GE(loud, 3 + 0.35 * swing - 1e-9);
            EXPECT_LE(loud, tallest + 1e-9);
            lowest = std::min(lowest, loud);
            highest = std::max(highest, loud);
        }
    }
    EXPECT_LT(lowest, 3 + 0.4 * swing) << "the loud bars swing down";
    EXPECT_GT(highest, tallest - 0.5) << "and up to the top";
    // Neighbouring bars differ in the same frame.
    EXPECT_NE(islandVoiceBarHeight(0, 1.0, 0.5, tallest, false),
              islandVoiceBarHeight(1, 1.0, 0.5, tallest, false));
}

TEST(IslandActivityMarksTest, ReducedMotionStandsTheBarsStillAndEqual) {
    for (double level : {0.0, 0.25, 0.5, 0.7}) {
        const double expected = std::min(1.6 * level, 1.0) * 11 + 3;
        for (int bar = 0; bar < 4; ++bar)
            for (double t : {0.0, 3.3, 100.1})
                EXPECT_DOUBLE_EQ(islandVoiceBarHeight(bar, t, level, 14, true), expected);
    }
}

TEST(IslandActivityMarksTest, AMeterOfThreePointsOrLessDrawsDots) {
    for (double tallest : {3.0, 2.0, 0.0, -5.0})
        for (bool still : {false, true})
            for (double level : {0.0, 1.0})
                EXPECT_DOUBLE_EQ(islandVoiceBarHeight(2, 4.2, level, tallest, still), 3);
    EXPECT_EQ(islandVoiceBarsWidth(0), 0);
    EXPECT_EQ(islandVoiceBarsWidth(-2), 0);
    EXPECT_EQ(islandVoiceBarsWidth(1), 3);
    EXPECT_EQ(islandVoiceBarsWidth(5), 23);
}

TEST(IslandActivityMarksTest, TheDotsPulseFromLeftToRightAndStandStillWithReducedMotion) {
    for (int dot = 0; dot < 3; ++dot) {
        const IslandThinkingDot still = islandThinkingDot(dot, 7.7, true);
        EXPECT_DOUBLE_EQ(still.opacity, 1);
        EXPECT_DOUBLE_EQ(still.scale, 1.1);
    }
    // The left dot peaks where sin(6t) = 1; the next one peaks 0.9/6 s later.
    const double peak = M_PI / 2 / 6;
    EXPECT_DOUBLE_EQ(islandThinkingDot(0, peak, false).opacity, 1);
    EXPECT_NEAR(islandThinkingDot(1, peak + 0.15, false).opacity, 1, 1e-12);
    EXPECT_LT(islandThinkingDot(1, peak, false).opacity, 1);
    const IslandThinkingDot trough = islandThinkingDot(0, peak + M_PI / 6, false);
    EXPECT_NEAR(trough.opacity, 0.5, 1e-12);
    EXPECT_NEAR(trough.scale, 0.75, 1e-12);
}

TEST(IslandActivityMarksTest, TheClockCountsWholeSecondsAndSwitchesToHoursAtAnHour) {
    const WallTime start = *parseIso8601("2026-06-11T09:30:00Z");
    struct Case {
        Duration after;
        const char* text;
    } cases[] = {{-5s, "0:00"},    {0s, "0:00"},       {5900ms, "0:05"},  {754s, "12:34"},
                 {3599s, "59:59"}, {3600s, "1:00:00"}, {3723s, "1:02:03"}};
    for (const Case& c : cases)
        EXPECT_EQ(islandElapsedText(start, start + c.after, "en_US"), c.text) << c.text;
}

TEST(IslandActivityMarksTest, TheClockTicksOnWholeSecondsFromItsStart) {
    const WallTime start = *parseIso8601("2026-06-11T09:30:00Z") + 250ms;
    EXPECT_EQ(islandElapsedNextTick(start, start), 1s);
    EXPECT_EQ(islandElapsedNextTick(start, start + 300ms), 700ms);
    EXPECT_EQ(islandElapsedNextTick(start, start + 61s), 1s);
    EXPECT_EQ(islandElapsedNextTick(start, start - 2s), 2s) << "a start ahead waits for it";
    EXPECT_DOUBLE_EQ(islandMarkFrameSeconds(*parseIso8601("2001-01-01T00:00:10Z")), 10);
}

}  // namespace
}  // namespace korvane
