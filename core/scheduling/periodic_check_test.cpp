#include "core/scheduling/periodic_check.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

TEST(PeriodicCheckTest, ChecksAtOnceThenEveryIntervalAndStartsOnce) {
    ManualScheduler scheduler;
    int checks = 0;
    PeriodicCheck periodic(scheduler, seconds(30), [&] { ++checks; });
    EXPECT_FALSE(periodic.started());
    EXPECT_EQ(checks, 0) << "nothing runs before start()";

    EXPECT_TRUE(periodic.start());
    EXPECT_TRUE(periodic.started());
    EXPECT_EQ(checks, 1);
    scheduler.advanceBy(seconds(29));
    EXPECT_EQ(checks, 1);
    scheduler.advanceBy(seconds(61));
    EXPECT_EQ(checks, 4);

    EXPECT_FALSE(periodic.start());
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(scheduler.pendingTimerCount(), 1u);
}

TEST(PeriodicCheckTest, EndsWithItsOwner) {
    ManualScheduler scheduler;
    int checks = 0;
    auto periodic = std::make_unique<PeriodicCheck>(scheduler, seconds(1), [&] { ++checks; });
    periodic->start();
    periodic.reset();
    scheduler.advanceBy(seconds(5));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace korvane
