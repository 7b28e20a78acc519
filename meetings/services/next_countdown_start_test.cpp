#include "meetings/services/next_countdown_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace korvane {
namespace {

const WallTime kCountdownNow = WallTime{} + std::chrono::seconds(1'798'000'000);

WallTime countdownIn(int seconds) {
    return kCountdownNow + std::chrono::seconds(seconds);
}

TEST(NextCountdownStart, TheEarliestDueMomentStrictlyAfterNow) {
    struct Case {
        const char* name;
        std::vector<WallTime> starts;
        double lead;
        std::optional<WallTime> due;
    };
    const Case cases[] = {
        {"no meetings", {}, 60, std::nullopt},
        {"every countdown already due",
         {countdownIn(30), countdownIn(60), countdownIn(-600)},
         60,
         std::nullopt},
        {"a start exactly one lead ahead is due now, not later",
         {countdownIn(60)},
         60,
         std::nullopt},
        {"one second later", {countdownIn(61)}, 60, countdownIn(1)},
        {"the earliest, whatever the order",
         {countdownIn(3600), countdownIn(600), countdownIn(1200)},
         60,
         countdownIn(540)},
        {"a passed countdown does not hide a later one",
         {countdownIn(10), countdownIn(900)},
         60,
         countdownIn(840)},
        {"no lead", {countdownIn(5)}, 0, countdownIn(5)},
        {"a lead that is not a number counts as none",
         {countdownIn(5)},
         std::numeric_limits<double>::quiet_NaN(),
         countdownIn(5)},
        {"an endless lead counts as none",
         {countdownIn(5)},
         std::numeric_limits<double>::infinity(),
         countdownIn(5)},
        {"a lead beyond a year is a year",
         {countdownIn(366 * 24 * 3600)},
         1e300,
         countdownIn(24 * 3600)},
    };
    for (const Case& test : cases)
        EXPECT_EQ(nextCountdownStart(test.starts, test.lead, kCountdownNow), test.due) << test.name;
}

}  // namespace
}  // namespace korvane
