#include "tools/stopwatch/stopwatch.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr double kStopwatchStart = 100;

TEST(Stopwatch, StandingFollowsTheRunningLapAndTheBankedTime) {
    EXPECT_EQ((Stopwatch{0, std::nullopt}.standing()), Stopwatch::Standing::off);
    EXPECT_EQ((Stopwatch{12.5, std::nullopt}.standing()), Stopwatch::Standing::paused);
    EXPECT_EQ((Stopwatch{0, kStopwatchStart}.standing()), Stopwatch::Standing::running);
    EXPECT_EQ((Stopwatch{3, kStopwatchStart}.standing()), Stopwatch::Standing::running);
}

TEST(Stopwatch, TogglingBanksTheLapAndNeverLosesTime) {
    const struct {
        const char* name;
        Stopwatch before;
        double at;
        Stopwatch after;
    } cases[] = {
        {"starts from off", {0, std::nullopt}, kStopwatchStart, {0, kStopwatchStart}},
        {"resumes keeping the bank", {7, std::nullopt}, kStopwatchStart, {7, kStopwatchStart}},
        {"stops banking the lap", {7, kStopwatchStart}, kStopwatchStart + 2.5, {9.5, std::nullopt}},
        // A tick that went backwards while running banks nothing rather than taking time away.
        {"tick went back", {7, kStopwatchStart}, kStopwatchStart - 30, {7, std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.before.toggled(c.at), c.after) << c.name;
    }
}

TEST(Stopwatch, ElapsedAddsTheRunningLapToTheBank) {
    const Stopwatch running{4, kStopwatchStart};
    EXPECT_DOUBLE_EQ(running.elapsed(kStopwatchStart + 6), 10);
    EXPECT_DOUBLE_EQ(running.elapsed(kStopwatchStart - 6), 4);
    EXPECT_DOUBLE_EQ((Stopwatch{4, std::nullopt}.elapsed(kStopwatchStart)), 4);
}

}  // namespace
}  // namespace korvane
