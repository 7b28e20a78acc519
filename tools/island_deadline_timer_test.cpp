#include "tools/island_deadline_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

class IslandDeadlineTimerTest : public ::testing::Test {
protected:
    // The owner's clock: the scheduler's time plus `ownerOffset` (negative: the owner runs behind).
    WallTime ownerNow() const { return scheduler.now() + ownerOffset; }
    std::unique_ptr<IslandDeadlineTimer> makeTimer() {
        return std::make_unique<IslandDeadlineTimer>(scheduler, [this] { return ownerNow(); });
    }
    std::function<void()> record(int tag) {
        return [this, tag] { fired.push_back(tag); };
    }

    ManualScheduler scheduler;
    std::chrono::system_clock::duration ownerOffset{};
    std::vector<int> fired;
};

TEST_F(IslandDeadlineTimerTest, FiresAtTheDeadlineButNeverSoonerThanHalfASecond) {
    struct Case {
        double aheadSeconds;
        double firesAfter;
    };
    const Case cases[] = {{10, 10}, {0.1, 0.5}, {0, 0.5}, {-30, 0.5}};
    for (const Case& item : cases) {
        ManualScheduler local;
        std::vector<int> runs;
        IslandDeadlineTimer timer(local, [&local] { return local.now(); });
        timer.schedule(local.now() + seconds(item.aheadSeconds), [&runs] { runs.push_back(1); });
        local.advanceBy(seconds(item.firesAfter) - std::chrono::milliseconds(1));
        EXPECT_TRUE(runs.empty()) << "deadline " << item.aheadSeconds << " s ahead";
        local.advanceBy(std::chrono::milliseconds(1));
        EXPECT_EQ(runs.size(), 1u) << "deadline " << item.aheadSeconds << " s ahead";
        EXPECT_FALSE(timer.isPending());
        EXPECT_EQ(local.pendingTimerCount(), 0u);
    }
}

TEST_F(IslandDeadlineTimerTest, SchedulingAgainKeepsOnlyTheLatestAndAbsentCancels) {
    auto timer = makeTimer();
    timer->schedule(ownerNow() + seconds(5), record(1));
    timer->schedule(ownerNow() + seconds(8), record(2));
    EXPECT_EQ(scheduler.pendingTimerCount(), 1u);
    scheduler.advanceBy(seconds(20));
    EXPECT_EQ(fired, std::vector<int>{2});

    timer->schedule(ownerNow() + seconds(5), record(3));
    timer->schedule(std::nullopt, record(4));
    EXPECT_FALSE(timer->isPending());
    scheduler.advanceBy(seconds(20));
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandDeadlineTimerTest, AnOwnerClockBehindTheSchedulerReArmsInsteadOfActingEarly) {
    auto timer = makeTimer();
    timer->schedule(ownerNow() + seconds(1), record(1));
    ownerOffset = -seconds(3);  // the owner's clock is set back while the timer waits
    // The scheduler's wait of 1 s ends while the owner is still 3 s short: wait the rest.
    scheduler.advanceBy(seconds(1));
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(timer->isPending());
    scheduler.advanceBy(seconds(3) - std::chrono::milliseconds(1));
    EXPECT_TRUE(fired.empty());
    scheduler.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(fired, std::vector<int>{1});

    // Only a little short: the re-armed wait is still at least half a second.
    ownerOffset = {};
    timer->schedule(ownerNow() + seconds(1), record(2));
    ownerOffset = -seconds(0.2);
    scheduler.advanceBy(seconds(1));
    scheduler.advanceBy(seconds(0.5) - std::chrono::milliseconds(1));
    EXPECT_EQ(fired, std::vector<int>{1});
    scheduler.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(IslandDeadlineTimerTest, DroppingTheTimerCancelsWhatIsPending) {
    auto timer = makeTimer();
    timer->schedule(ownerNow() + seconds(2), record(1));
    timer.reset();
    scheduler.advanceBy(seconds(10));
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandDeadlineTimerTest, TheActionMayScheduleTheNextDeadline) {
    auto timer = makeTimer();
    std::function<void()> again = [&] {
        fired.push_back(static_cast<int>(fired.size()));
        if (fired.size() < 3)
            timer->schedule(ownerNow() + seconds(2), again);
    };
    timer->schedule(ownerNow() + seconds(2), again);
    scheduler.advanceBy(seconds(6));
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(timer->isPending());
}

}  // namespace
}  // namespace korvane
