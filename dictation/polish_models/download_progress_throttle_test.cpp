#include "dictation/polish_models/download_progress_throttle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using ThrottleClock = ThrottledProgress::Clock;

// One step of a transfer: a report of `fraction` at `at`, or with `tick` the ticker waking then.
struct ThrottleStep {
    ThrottleClock::duration at;
    double fraction = 0;
    bool tick = false;
};

struct ThrottleCase {
    const char* name;
    std::vector<ThrottleStep> steps;
    // What reaches the main queue, in order, once the progress is gone.
    std::vector<double> posted;
};

class ThrottledProgressCases : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(ThrottledProgressCases, PostsOneReportPerIntervalAndNeverLosesTheNewest) {
    ManualExecutor mainQueue;
    ThrottleClock::time_point now{};
    std::vector<double> posted;
    {
        ThrottledProgress progress(
            mainQueue, [&](double fraction) { posted.push_back(fraction); }, 50ms,
            [&now] { return now; }, false);
        for (const ThrottleStep& step : GetParam().steps) {
            now = ThrottleClock::time_point{} + step.at;
            if (step.tick)
                progress.tick();
            else
                progress.report(step.fraction);
        }
    }
    // Nothing runs on the transfer's thread: every report is a main-queue task.
    EXPECT_TRUE(posted.empty());
    mainQueue.runAll();
    EXPECT_EQ(posted, GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, ThrottledProgressCases,
    ::testing::Values(ThrottleCase{"TheFirstReportPassesAtOnce", {{0ms, 0.3}}, {0.3}},
                      ThrottleCase{"ReportsInsideTheIntervalAreHeldAndOnlyTheNewestIsPosted",
                                   {{0ms, 0.0},
                                    {10ms, 0.1},
                                    {20ms, 0.2},
                                    {30ms, 0.0, true},
                                    {55ms, 0.0, true},
                                    {60ms, 0.0, true}},
                                   {0.0, 0.2}},
                      // A held report waits for the interval even when the ticker wakes early.
                      ThrottleCase{"TheTickerPostsAHeldReportOnlyAfterTheInterval",
                                   {{0ms, 0.0}, {40ms, 0.4}, {45ms, 0.0, true}},
                                   {0.0, 0.4}},
                      ThrottleCase{"AReportAfterTheIntervalPassesAtOnce",
                                   {{0ms, 0.0}, {50ms, 0.5}, {120ms, 0.7}},
                                   {0.0, 0.5, 0.7}},
                      // The server pauses after a burst: the newest fraction still shows.
                      ThrottleCase{"AStallAfterABurstStillShowsTheNewestFraction",
                                   {{0ms, 0.0}, {1ms, 0.25}, {2ms, 0.26}, {900ms, 0.0, true}},
                                   {0.0, 0.26}},
                      ThrottleCase{"TheEndOfTheFilePassesAtOnceButOnlyOnce",
                                   {{0ms, 0.0}, {1ms, 1.0}, {2ms, 1.0}},
                                   {0.0, 1.0}},
                      ThrottleCase{"WhatIsHeldWhenTheTransferEndsIsPosted",
                                   {{0ms, 0.1}, {5ms, 0.3}},
                                   {0.1, 0.3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The main queue of a real transfer: reports from a transfer thread, the ticker of its own.
class CountingQueue final : public Executor {
public:
    void post(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    std::vector<std::function<void()>> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(tasks_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

TEST(ThrottledProgressTest, ABusyTransferPostsAtMostTwentyReportsASecondAndItsTickerShowsAStall) {
    CountingQueue mainQueue;
    std::vector<double> posted;
    const auto start = ThrottleClock::now();
    {
        ThrottledProgress progress(mainQueue, [&](double fraction) { posted.push_back(fraction); });
        // 300 ms of a report every 100 microseconds, then a pause of 200 ms at 0.5.
        double fraction = 0;
        while (ThrottleClock::now() - start < 300ms) {
            fraction = std::min(fraction + 0.0001, 0.5);
            progress.report(fraction);
            std::this_thread::sleep_for(100us);
        }
        std::this_thread::sleep_for(200ms);
        for (auto& task : mainQueue.take())
            task();
        ASSERT_FALSE(posted.empty());
        // The ticker posted the newest fraction during the pause.
        EXPECT_DOUBLE_EQ(posted.back(), fraction);
    }
    const double seconds = std::chrono::duration<double>(ThrottleClock::now() - start).count();
    EXPECT_LE(static_cast<double>(posted.size()), 1 + seconds * 20) << posted.size();
    EXPECT_TRUE(std::is_sorted(posted.begin(), posted.end()));
    // Nothing was held back at the end, so nothing more is posted.
    EXPECT_TRUE(mainQueue.take().empty());
}

}  // namespace
}  // namespace korvane
