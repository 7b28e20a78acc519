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

TEST(Countdown, AnExtensionKeepsTheTimeLeftWithinADayAndTakesANegativeAmountOffInFull) {
    using std::chrono::seconds;
    const WallTime now = kCountdownStart;
    const struct {
        const char* name;
        Countdown before;
        double by;
        Countdown after;
    } cases[] = {
        {.name = "running, cut at a day",
         .before = {100, 86100, Countdown::Running{now + seconds(86000)}},
         .by = 600,
         .after = {100, 86499, Countdown::Running{now + seconds(86399)}}},
        {.name = "running, shortened",
         .before = {100, 86100, Countdown::Running{now + seconds(86000)}},
         .by = -600,
         .after = {100, 85500, Countdown::Running{now + seconds(85400)}}},
        {.name = "running with a day left, shortened",
         .before = {86399, 86399, Countdown::Running{now + seconds(86399)}},
         .by = -60,
         .after = {86399, 86339, Countdown::Running{now + seconds(86339)}}},
        {.name = "overdue",
         .before = {60, 60, Countdown::Running{now - seconds(10)}},
         .by = 86399,
         .after = {60, 86459, Countdown::Running{now + seconds(86389)}}},
        {.name = "paused, shortened",
         .before = {300, 300, Countdown::Paused{120}},
         .by = -90,
         .after = {300, 210, Countdown::Paused{30}}},
        {.name = "paused, cut at a day",
         .before = {300, 300, Countdown::Paused{86300}},
         .by = 600,
         .after = {300, 399, Countdown::Paused{86399}}},
        {.name = "finished",
         .before = {60, 60, Countdown::Finished{now - seconds(5)}},
         .by = 100000,
         .after = {60, 86399, Countdown::Running{now + seconds(86399)}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.before.extended(c.by, now), c.after) << c.name;
}

TEST(Countdown, AFinishNoticedMoreThanAMinuteLateIsStale) {
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart));
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart + std::chrono::seconds(60)));
    EXPECT_TRUE(isStaleFinish(kCountdownStart, kCountdownStart + std::chrono::milliseconds(60001)));
    EXPECT_FALSE(isStaleFinish(kCountdownStart, kCountdownStart - std::chrono::seconds(5)));
}

}  // namespace
}  // namespace korvane
