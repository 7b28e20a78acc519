#include "core/manual_scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

TEST(ManualScheduler, TimersFireInDeadlineOrderAndMayScheduleMore) {
    ManualScheduler scheduler;
    std::vector<std::string> order;
    Subscription chained;
    auto late = scheduler.after(seconds(3), [&] { order.push_back("3s"); });
    auto early = scheduler.after(seconds(1), [&] {
        order.push_back("1s");
        chained = scheduler.after(seconds(1), [&] { order.push_back("2s"); });
    });
    scheduler.advanceBy(seconds(5));
    EXPECT_EQ(order, (std::vector<std::string>{"1s", "2s", "3s"}));
}

TEST(ManualScheduler, WorkPostedFromAnotherThreadRunsOnTheTestThread) {
    ManualScheduler scheduler;
    std::thread::id ranOn;
    std::thread worker([&] { scheduler.post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    EXPECT_EQ(scheduler.runPending(), 1u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ManualScheduler, WallClockFollowsVirtualTime) {
    ManualScheduler scheduler;
    const auto before = scheduler.now();
    scheduler.advanceBy(std::chrono::hours(1));
    EXPECT_EQ(scheduler.now() - before, std::chrono::hours(1));
}

}  // namespace
}  // namespace korvane
