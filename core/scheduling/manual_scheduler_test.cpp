#include "core/scheduling/manual_scheduler.h"

#include <gtest/gtest.h>

// Virtual time itself; what every scheduler promises is in
// platform/system/scheduler_contract_test.cpp.

namespace korvane {
namespace {

using std::chrono::milliseconds;

TEST(ManualScheduler, OneShotTimerFiresWhenVirtualTimeReachesItsDeadline) {
    ManualScheduler scheduler;
    const auto start = scheduler.monotonicNow();
    MonotonicTime firedAt{};
    auto timer = scheduler.after(seconds(2), [&] { firedAt = scheduler.monotonicNow(); });

    scheduler.advanceBy(milliseconds(1999));
    EXPECT_EQ(firedAt, MonotonicTime{});
    scheduler.advanceBy(milliseconds(1));
    EXPECT_EQ(firedAt - start, seconds(2));
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST(ManualScheduler, RepeatingTimerFiresEachIntervalUntilCancelled) {
    ManualScheduler scheduler;
    int ticks = 0;
    auto timer = scheduler.every(seconds(0.05), [&] { ++ticks; });
    scheduler.advanceBy(seconds(1));
    EXPECT_EQ(ticks, 20);
    timer.reset();
    scheduler.advanceBy(seconds(1));
    EXPECT_EQ(ticks, 20);
}

TEST(ManualScheduler, WallClockFollowsVirtualTime) {
    ManualScheduler scheduler;
    const auto before = scheduler.now();
    scheduler.advanceBy(std::chrono::hours(1));
    EXPECT_EQ(scheduler.now() - before, std::chrono::hours(1));
}

}  // namespace
}  // namespace korvane
