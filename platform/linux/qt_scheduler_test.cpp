#include "platform/linux/qt_scheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

class QtMainSchedulerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }

    // Runs the event loop until `done` returns true or `limit` passes; returns whether it did.
    template <class Predicate>
    bool runUntil(Predicate done, std::chrono::milliseconds limit = 2000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            QEventLoop loop;
            QTimer::singleShot(1, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    // Runs the event loop for `duration` whatever happens.
    void runFor(std::chrono::milliseconds duration) {
        runUntil([] { return false; }, duration);
    }

    QtMainScheduler scheduler;
};

TEST_F(QtMainSchedulerTest, PostFromAnotherThreadRunsOnMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offMain{false};
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i) {
            scheduler.post([&, i] {
                if (std::this_thread::get_id() != mainThread)
                    offMain = true;
                order.push_back(i);
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "posted work must wait for the event loop";

    ASSERT_TRUE(runUntil([&] { return order.size() == 5; }));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(QtMainSchedulerTest, OneShotFiresOnceAfterItsDelay) {
    int fired = 0;
    std::chrono::steady_clock::time_point firedAt;
    const auto start = std::chrono::steady_clock::now();
    auto token = scheduler.after(20ms, [&] {
        ++fired;
        firedAt = std::chrono::steady_clock::now();
    });

    ASSERT_TRUE(runUntil([&] { return fired > 0; }));
    EXPECT_GE(firedAt - start, 20ms);
    runFor(60ms);
    EXPECT_EQ(fired, 1);
}

TEST_F(QtMainSchedulerTest, CancelledTimersDoNotFire) {
    int fired = 0;
    auto cancelledOneShot = scheduler.after(20ms, [&] { ++fired; });
    auto cancelledRepeat = scheduler.every(10ms, [&] { ++fired; });
    cancelledOneShot.reset();
    cancelledRepeat.reset();

    runFor(80ms);
    EXPECT_EQ(fired, 0);
}

TEST_F(QtMainSchedulerTest, RepeatingTimerRepeatsUntilItCancelsItself) {
    int ticks = 0;
    Subscription token;
    token = scheduler.every(10ms, [&] {
        if (++ticks == 3)
            token.reset();
    });

    ASSERT_TRUE(runUntil([&] { return ticks >= 3; }));
    runFor(60ms);
    EXPECT_EQ(ticks, 3);
}

TEST_F(QtMainSchedulerTest, DelayBeyondQtTimerRangeDoesNotFireEarly) {
    // 30 days overflows the int milliseconds a QTimer holds; it must wait, not fire at once.
    bool fired = false;
    auto token = scheduler.after(std::chrono::hours(24 * 30), [&] { fired = true; });
    runFor(50ms);
    EXPECT_FALSE(fired);
}

}  // namespace
}  // namespace korvane::platform
