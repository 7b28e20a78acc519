#include "meetings/page/island_meetings_minute_refresh.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(IslandMeetingsMinuteRefreshTest, TicksAtEveryWholeMinuteAndNeverOnceGone) {
    // 20 seconds past a whole minute.
    ManualScheduler queue(WallTime(std::chrono::hours(480000)) + 20s);
    std::vector<WallTime> ticks;
    std::optional<IslandMeetingsMinuteRefresh> refresh;
    refresh.emplace(queue, [&] { ticks.push_back(queue.clock().now()); });
    queue.advanceBy(39s);
    EXPECT_TRUE(ticks.empty());
    queue.advanceBy(1s);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], std::chrono::floor<std::chrono::minutes>(ticks[0]));
    queue.advanceBy(120s);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[2] - ticks[1], 60s);

    refresh.reset();
    EXPECT_EQ(queue.pendingTimerCount(), 0u) << "a closed page keeps no timer";
    queue.advanceBy(1h);
    EXPECT_EQ(ticks.size(), 3u);
}

}  // namespace
}  // namespace korvane
