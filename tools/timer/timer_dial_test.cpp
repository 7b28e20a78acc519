// The timer page's dial: made from a length in seconds, and stepped one unit at a time.

#include "tools/timer/timer_dial.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(TimerDialTest, SplitsALengthHeldInOneDayIntoItsUnits) {
    const struct {
        double seconds;
        TimerDial dial;
    } cases[] = {
        {3725, {1, 2, 5}},
        {90'000, {23, 59, 59}},
        {-5, {0, 0, 0}},
        {59.5, {0, 1, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {23, 59, 59}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimerDial::ofSeconds(c.seconds), c.dial);
    }
    EXPECT_EQ(TimerDial::ofSeconds(3725).totalSeconds(), 3725);
}

TEST(TimerDialTest, StepsOneUnitWrappingWithoutCarrying) {
    using U = TimerDial::Unit;
    const struct {
        TimerDial from;
        U unit;
        int steps;
        TimerDial to;
    } cases[] = {
        {{0, 0, 7}, U::seconds, 1, {0, 0, 10}},    {{0, 0, 7}, U::seconds, -1, {0, 0, 5}},
        {{0, 0, 7}, U::seconds, -2, {0, 0, 0}},    {{0, 0, 0}, U::seconds, -1, {0, 0, 55}},
        {{23, 0, 0}, U::hours, 1, {0, 0, 0}},      {{1, 59, 0}, U::minutes, 1, {1, 0, 0}},
        {{2, 30, 15}, U::minutes, 0, {2, 30, 15}}, {{0, 0, 55}, U::seconds, 1, {0, 0, 0}},
        {{5, 0, 0}, U::hours, -30, {23, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.unit) << " by " << c.steps);
        EXPECT_EQ(c.from.stepping(c.unit, c.steps), c.to);
    }
}

}  // namespace
}  // namespace korvane
