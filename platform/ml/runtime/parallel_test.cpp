#include "platform/ml/runtime/parallel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace korvane::platform::ml::runtime {
namespace {

// Counts how often each index of [0, count) was visited by one parallelFor call.
std::vector<int> visits(std::int64_t count, std::int64_t grain) {
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    std::atomic<bool> outOfRange{false};
    parallelFor(count, grain, [&](std::int64_t begin, std::int64_t end) {
        if (begin < 0 || end > count || begin >= end) {
            outOfRange = true;
            return;
        }
        for (std::int64_t i = begin; i < end; ++i) {
            seen[static_cast<std::size_t>(i)].fetch_add(1, std::memory_order_relaxed);
        }
    });
    EXPECT_FALSE(outOfRange.load()) << "a chunk outside [0, " << count << ")";
    std::vector<int> counts;
    counts.reserve(seen.size());
    for (const auto& s : seen) {
        counts.push_back(s.load());
    }
    return counts;
}

// One parallelFor call of a table.
struct CountAndGrain {
    std::int64_t count;
    std::int64_t grain;
};

bool eachOnce(const std::vector<int>& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n == 1; });
}

TEST(ParallelForTest, VisitsEveryIndexOnceForAnyCountAndGrain) {
    const std::int64_t threads = parallelThreadCount();
    const CountAndGrain cases[] = {
        {0, 1},    {-5, 1},   // nothing to do
        {1, 1},    {7, 100},  // smaller than a grain: inline
        {2, 1},    {threads, 1}, {threads + 1, 1}, {threads * 4 + 3, 1},
        {1000, 0}, {1000, -3},  // grains below one count as one
        {1000, 7}, {100003, 64}, {1 << 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << ", grain " << c.grain);
        const std::vector<int> counts = visits(c.count, c.grain);
        EXPECT_EQ(static_cast<std::int64_t>(counts.size()), std::max<std::int64_t>(c.count, 0));
        EXPECT_TRUE(eachOnce(counts));
    }
}

// A call is cut into as many chunks as four a thread and the grain allow, of sizes one index
// apart at most: a common size rounded up left some counts (five chunks' worth a thread) in half
// as many chunks, whose last ones ran while the other threads waited.
TEST(ParallelForTest, SplitsIntoNearEqualChunksOfAtLeastTheGrainFourAThread) {
    const std::int64_t threads = parallelThreadCount();
    const CountAndGrain cases[] = {
        {threads * 5, 1},
        {threads * 4 + 3, 1},
        {threads * 8 - 1, 1},
        {threads * 4, 3},
        {1000, 7},
        {100003, 64},
        {50, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << ", grain " << c.grain);
        std::mutex mutex;
        std::vector<std::int64_t> sizes;
        parallelFor(c.count, c.grain, [&](std::int64_t begin, std::int64_t end) {
            std::lock_guard lock(mutex);
            sizes.push_back(end - begin);
        });
        const std::int64_t expected = threads == 1 ? 1 : std::min(c.count / c.grain, threads * 4);
        EXPECT_EQ(static_cast<std::int64_t>(sizes.size()), expected);
        const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
        EXPECT_GE(*smallest, std::min(c.grain, c.count));
        EXPECT_LE(*largest - *smallest, 1);
    }
}

TEST(ParallelForTest, SpreadsChunksOverSeveralThreads) {
    if (parallelThreadCount() < 2) {
        GTEST_SKIP() << "one core: everything runs on the caller";
    }
    // Every chunk waits (up to a deadline) until a second thread has entered, which only happens
    // when the pool's workers take chunks beside the caller. A call enlists the workers free at
    // that moment: on a loaded machine the workers of the call before may not have run yet (the
    // caller finished its chunks alone) and none is free, so the call is made again a few times.
    std::mutex mutex;
    std::set<std::thread::id> entered;
    std::atomic<int> distinct{0};
    for (int call = 0; call < 10 && distinct.load() < 2; ++call) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        parallelFor(parallelThreadCount() * 4, 1, [&](std::int64_t, std::int64_t) {
            {
                std::lock_guard lock(mutex);
                entered.insert(std::this_thread::get_id());
                distinct = static_cast<int>(entered.size());
            }
            while (distinct.load() < 2 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
        });
    }
    EXPECT_GE(distinct.load(), 2);
}

TEST(ParallelForTest, WorkersAndACallerThatFellAsleepAreWokenAgain) {
    if (parallelThreadCount() < 2) {
        GTEST_SKIP() << "one core: everything runs on the caller";
    }
    // Idle workers, and a caller waiting for its chunks, sleep after watching for a few
    // milliseconds. Each round starts after a pause that puts every worker to sleep; the first
    // chunk waits for a second thread to enter (a lost wake-up of the workers leaves it alone
    // until the deadline), and the chunks of other threads last long enough that the caller falls
    // asleep waiting for them (a lost wake-up of the caller would never return).
    const std::int64_t count = parallelThreadCount() * 4;
    const auto caller = std::this_thread::get_id();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::mutex mutex;
        std::set<std::thread::id> entered;
        std::atomic<int> distinct{0};
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        parallelFor(count, 1, [&](std::int64_t begin, std::int64_t end) {
            {
                std::lock_guard lock(mutex);
                entered.insert(std::this_thread::get_id());
                distinct = static_cast<int>(entered.size());
            }
            while (distinct.load() < 2 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            if (std::this_thread::get_id() != caller) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            for (std::int64_t i = begin; i < end; ++i) {
                seen[static_cast<std::size_t>(i)].fetch_add(1);
            }
        });
        EXPECT_GE(distinct.load(), 2);
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const auto& n) { return n == 1; }));
    }
}

TEST(ParallelForTest, NestedCallsRunInlineOnTheChunksThread) {
    constexpr std::int64_t kOuter = 64;
    constexpr std::int64_t kInner = 300;
    std::vector<std::atomic<int>> seen(kOuter * kInner);
    std::atomic<int> movedThread{0};
    parallelFor(kOuter, 1, [&](std::int64_t begin, std::int64_t end) {
        const auto outerThread = std::this_thread::get_id();
        for (std::int64_t row = begin; row < end; ++row) {
            parallelFor(kInner, 1, [&](std::int64_t innerBegin, std::int64_t innerEnd) {
                if (std::this_thread::get_id() != outerThread) {
                    ++movedThread;
                }
                for (std::int64_t i = innerBegin; i < innerEnd; ++i) {
                    seen[static_cast<std::size_t>(row * kInner + i)].fetch_add(1);
                }
            });
        }
    });
    EXPECT_EQ(movedThread.load(), 0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        ASSERT_EQ(seen[i].load(), 1) << "index " << i;
    }
}

TEST(ParallelForTest, ManyTinyCallsFromSeveralThreadsAtOnceAllComplete) {
    // Thousands of fork-joins of a few chunks each, from several callers sharing the pool, the
    // way an encoder's ops follow each other: every call must see all its chunks done on return.
    const std::int64_t count = parallelThreadCount() * 2;
    constexpr int kCallers = 4;
    constexpr int kCallsEach = 5000;
    std::atomic<int> incomplete{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&] {
            std::vector<int> done(static_cast<std::size_t>(count));
            for (int call = 0; call < kCallsEach; ++call) {
                parallelFor(count, 1, [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t i = begin; i < end; ++i) {
                        ++done[static_cast<std::size_t>(i)];
                    }
                });
                if (std::any_of(done.begin(), done.end(), [&](int n) { return n != call + 1; })) {
                    ++incomplete;
                }
            }
        });
    }
    for (auto& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(incomplete.load(), 0);
}

TEST(ParallelForTest, ThreadsThatCallOnceAndEndLeaveThePoolWorking) {
    // Each short-lived caller keeps its own call state; ending while a worker may still hold it
    // must neither crash nor stall later calls.
    for (int round = 0; round < 50; ++round) {
        std::thread([] { EXPECT_TRUE(eachOnce(visits(parallelThreadCount() * 3, 1))); }).join();
    }
    EXPECT_TRUE(eachOnce(visits(10000, 1)));
}

TEST(ParallelForTest, AChildForkedAfterThePoolStartedRunsItsCallsAndEnds) {
    // The child has none of the pool's threads: a call there that waited for them, or a thread
    // whose ending waited for them to let go of its call, would never return.
    ASSERT_TRUE(eachOnce(visits(10000, 1)));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        bool complete = false;
        std::thread caller([&complete] { complete = eachOnce(visits(10000, 1)); });
        caller.join();
        _exit(complete && eachOnce(visits(10000, 1)) ? 0 : 1);
    }
    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the forked child did not end";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(eachOnce(visits(10000, 1)));
}

TEST(ParallelForTest, AChunksExceptionReachesTheCallerAndThePoolStaysUsable) {
    struct Case {
        const char* name;
        std::int64_t count;
        std::int64_t grain;
        std::int64_t throwingIndex;  // -1: every chunk throws
    };
    const Case cases[] = {
        {"one chunk of many throws", 10000, 1, 4321},
        {"the first chunk throws", 10000, 1, 0},
        {"every chunk throws", 10000, 1, -1},
        {"inline call throws", 5, 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> ranFrom{0};
        try {
            parallelFor(c.count, c.grain, [&](std::int64_t begin, std::int64_t end) {
                ranFrom.fetch_add(1);
                if (c.throwingIndex < 0 || (begin <= c.throwingIndex && c.throwingIndex < end)) {
                    throw std::runtime_error(c.name);
                }
            });
            ADD_FAILURE() << "no exception reached the caller";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.name);
        }
        EXPECT_GE(ranFrom.load(), 1);
        EXPECT_TRUE(eachOnce(visits(100000, 1)));
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
