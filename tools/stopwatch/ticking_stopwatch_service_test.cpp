#include "tools/stopwatch/ticking_stopwatch_service.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kTenOClock = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + 10h;

class TickingStopwatchServiceTest : public ::testing::Test {
protected:
    double tick = 100;
    WallTime wall = kTenOClock;
    TickingStopwatchService service{[this] { return tick; }, [this] { return wall; }};
};

TEST_F(TickingStopwatchServiceTest, PausesKeepTheTimeAndContinuingAddsToIt) {
    service.toggle();
    EXPECT_EQ(service.stopwatch.get().standing(), Stopwatch::Standing::running);
    EXPECT_EQ(service.tickAnchor.get(), kTenOClock) << "nothing banked: the anchor is now";
    tick = 103.5;
    service.toggle();
    EXPECT_EQ(service.stopwatch.get(), (Stopwatch{3.5, std::nullopt}));
    EXPECT_FALSE(service.tickAnchor.get());
    tick = 200;
    service.toggle();
    tick = 201;
    EXPECT_DOUBLE_EQ(service.elapsed(), 4.5);
    // The wall clock moving does not change the time measured.
    wall -= 1h;
    EXPECT_DOUBLE_EQ(service.elapsed(), 4.5);
}

TEST_F(TickingStopwatchServiceTest, TheAnchorFallsWhereTheShownSecondChanges) {
    service.stopwatch.set(Stopwatch{12.75, std::nullopt});
    service.toggle();
    EXPECT_EQ(service.tickAnchor.get(), kTenOClock - 750ms);
}

TEST_F(TickingStopwatchServiceTest,
       StartingAndPausingInOneTickReadsOffAndABackwardTickBanksNothing) {
    service.toggle();
    service.toggle();
    EXPECT_EQ(service.stopwatch.get().standing(), Stopwatch::Standing::off);
    service.stopwatch.set(Stopwatch{5, std::nullopt});
    service.toggle();
    tick = 90;
    service.toggle();
    EXPECT_EQ(service.stopwatch.get().banked, 5);
}

TEST_F(TickingStopwatchServiceTest, EveryRefreshIsPublishedAndResetStopsTheTicking) {
    int published = 0;
    Subscription watching = service.tickAnchor.subscribe([&](const auto&) { ++published; });
    service.refreshTickAnchor();
    service.refreshTickAnchor();
    EXPECT_EQ(published, 2) << "published even when unchanged";
    service.toggle();
    service.stopwatch.set(Stopwatch{});
    service.refreshTickAnchor();
    EXPECT_EQ(service.stopwatch.get().standing(), Stopwatch::Standing::off);
    EXPECT_FALSE(service.tickAnchor.get());
}

TEST(TickingStopwatchServiceContinuousTick, StartsNearZeroAndNeverGoesBack) {
    const double first = TickingStopwatchService::continuousTick();
    const double second = TickingStopwatchService::continuousTick();
    EXPECT_GE(first, 0);
    EXPECT_GE(second, first);
}

}  // namespace
}  // namespace korvane
