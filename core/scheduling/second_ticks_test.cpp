#include "core/scheduling/second_ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(SecondTicks, TicksOnTheWholeSecondsCountedFromTheAnchor) {
    ManualScheduler scheduler;
    const WallTime start = scheduler.now();
    std::vector<double> at;
    auto record = [&] {
        at.push_back(std::chrono::duration<double>(scheduler.now() - start).count());
    };
    SecondTicks ticks(scheduler);
    // Started 0.3 s ago: the shown second turns over 0.7 s from now, then every second.
    ticks.follow(start - 300ms, record);
    scheduler.advanceBy(2800ms);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_DOUBLE_EQ(at[0], 0.0);
    EXPECT_NEAR(at[1], 0.7, 1e-3);
    EXPECT_NEAR(at[2], 1.7, 1e-3);
    EXPECT_NEAR(at[3], 2.7, 1e-3);

    // Following no anchor ticks once and stops the seconds.
    at.clear();
    ticks.follow(std::nullopt, record);
    scheduler.advanceBy(3s);
    EXPECT_EQ(at.size(), 1u);
}

}  // namespace
}  // namespace korvane
