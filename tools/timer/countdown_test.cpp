#include "tools/timer/countdown.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

const WallTime kCountdownStart = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};

TEST(Countdown, StartLengthIsRoundedAndHeldInOneSecondToADay) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double asked;
        double length;
    } cases[] = {
        {300, 300},     {59.4, 59},   {59.5, 60},     {0.2, 1},
        {0, 1},         {-40, 1},     {86399, 86399}, {86399.4, 86399},
        {90000, 86399}, {inf, 86399}, {-inf, 1},      {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countdownLength(c.asked), c.length) << c.asked;
}

TEST(Countdown, StandingFollowsThePhase) {
    EXPECT_EQ(timerStanding(std::nullopt), TimerStanding::off);
    EXPECT_EQ(timerStanding(Countdown{60, 60, Countdown::Running{kCountdownStart}}),
              TimerStanding::running);
    EXPECT_EQ(timerStanding(Countdown{60, 60, Countdown::Paused{12}}), TimerStanding::paused);
    EXPECT_EQ(timerStanding(Countdown{60, 90, Countdown::Finished{kCountdownStart}}),
              TimerStanding::finished);
}

TEST(Countdown, AFinishNoticedMoreThanAMinuteLateIsStale) {
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart));
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart + std::chrono::seconds(60)));
    EXPECT_TRUE(isStaleFinish(kCountdownStart, kCountdownStart + std::chrono::milliseconds(60001)));
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart - std::chrono::seconds(5)));
}

}  // namespace
}  // namespace korvane
