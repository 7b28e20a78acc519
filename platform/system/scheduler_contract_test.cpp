// The main queue's contract (core/scheduling/scheduler.h), over the tests' ManualScheduler, whose virtual
// time moves only when asked, over the program's QtMainScheduler on Qt's event loop, and over its
// timers on the continuous clock (timerfds watched from the same loop).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/scheduler.h"
#include "platform/linux/continuous_timers_timerfd.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace scheduler_contract {

using namespace std::chrono_literals;

struct ManualBackend {
    static constexpr const char* kName = "Manual";
    Scheduler& port() { return scheduler; }

    // Lets time pass until `condition` holds, for at most ten seconds; the condition's answer.
    template <class Condition>
    bool eventually(Condition condition) {
        scheduler.runPending();
        for (int step = 0; step < 10'000 && !condition(); ++step)
            scheduler.advanceBy(std::chrono::milliseconds(1));
        return condition();
    }

    ManualScheduler scheduler;
};

struct QtBackend {
    static constexpr const char* kName = "Qt";
    QtBackend() : scheduler((testing::coreApplication(), std::make_unique<QtMainScheduler>())) {}
    Scheduler& port() { return *scheduler; }

    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }

    std::unique_ptr<QtMainScheduler> scheduler;
};

struct ContinuousBackend {
    static constexpr const char* kName = "Continuous";
    ContinuousBackend()
        : mainQueue((testing::coreApplication(), std::make_unique<QtMainScheduler>())),
          scheduler(std::make_unique<ContinuousTimersTimerfd>(*mainQueue)) {}
    Scheduler& port() { return *scheduler; }

    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }

    std::unique_ptr<QtMainScheduler> mainQueue;
    std::unique_ptr<ContinuousTimersTimerfd> scheduler;
};

template <class Backend>
class SchedulerContractTest : public testing::PortContractTest<Backend> {
protected:
    // Waits for a timer set now for `delay`: every timer due before it has fired by then.
    bool waitOut(Duration delay) {
        bool done = false;
        auto sentinel = this->port().after(delay, [&] { done = true; });
        return this->backend().eventually([&] { return done; });
    }
};
using Backends = ::testing::Types<ManualBackend, QtBackend, ContinuousBackend>;
TYPED_TEST_SUITE(SchedulerContractTest, Backends, testing::BackendNames);

TYPED_TEST(SchedulerContractTest, WorkPostedFromAnotherThreadRunsOnTheQueuesThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offMain{false};
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i) {
            this->port().post([&, i] {
                if (std::this_thread::get_id() != mainThread)
                    offMain = true;
                order.push_back(i);
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "posted work waits for the queue";
    ASSERT_TRUE(this->backend().eventually([&] { return order.size() == 5; }));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TYPED_TEST(SchedulerContractTest, OneShotFiresOnceNoSoonerThanItsDelay) {
    const Clock& clock = this->port().clock();
    const auto start = clock.monotonicNow();
    int fired = 0;
    MonotonicTime firedAt{};
    auto token = this->port().after(20ms, [&] {
        ++fired;
        firedAt = clock.monotonicNow();
    });
    ASSERT_TRUE(this->backend().eventually([&] { return fired > 0; }));
    EXPECT_GE(firedAt - start, 20ms);
    ASSERT_TRUE(this->waitOut(60ms));
    EXPECT_EQ(fired, 1);
}

TYPED_TEST(SchedulerContractTest, TimersFireInDeadlineOrderAndMayScheduleMore) {
    std::vector<std::string> order;
    Subscription chained;
    // The chained timer's deadline counts from when the first one ran, which a loaded machine
    // delays: the late timer leaves room for that.
    auto late = this->port().after(400ms, [&] { order.push_back("400ms"); });
    auto early = this->port().after(30ms, [&] {
        order.push_back("30ms");
        chained = this->port().after(30ms, [&] { order.push_back("60ms"); });
    });
    ASSERT_TRUE(this->backend().eventually([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"30ms", "60ms", "400ms"}));
}

TYPED_TEST(SchedulerContractTest, CancelledTimersNeverFire) {
    int fired = 0;
    auto cancelledOneShot = this->port().after(20ms, [&] { ++fired; });
    auto cancelledRepeat = this->port().every(10ms, [&] { ++fired; });
    cancelledOneShot.reset();
    cancelledRepeat.reset();
    ASSERT_TRUE(this->waitOut(80ms));
    EXPECT_EQ(fired, 0);
}

TYPED_TEST(SchedulerContractTest, RepeatingTimerRepeatsUntilItCancelsItself) {
    int ticks = 0;
    Subscription token;
    token = this->port().every(10ms, [&] {
        if (++ticks == 3)
            token.reset();
    });
    ASSERT_TRUE(this->backend().eventually([&] { return ticks >= 3; }));
    ASSERT_TRUE(this->waitOut(60ms));
    EXPECT_EQ(ticks, 3);
}

TYPED_TEST(SchedulerContractTest, LongDelaysAreWaitedOut) {
    // 30 days overflows the int milliseconds a Qt timer holds; it must wait, not fire at once.
    bool fired = false;
    auto token = this->port().after(std::chrono::hours(24 * 30), [&] { fired = true; });
    ASSERT_TRUE(this->waitOut(50ms));
    EXPECT_FALSE(fired);
}

// The program's main queue is closed at exit while workers may still post to it: what was queued,
// what a worker posts during and after the close and the timers never run, and a post racing
// with the close does no harm.
TEST(QtMainSchedulerTest, AClosedQueueDropsWhatWasQueuedAndWhatAnyThreadPostsLater) {
    testing::coreApplication();
    QtMainScheduler queue;
    std::atomic<int> ran = 0;
    queue.post([&] { ++ran; });
    auto timer = queue.after(0ms, [&] { ++ran; });
    std::atomic<bool> stop = false;
    std::atomic<int> posted = 0;
    std::thread worker([&] {
        while (!stop) {
            queue.post([&] { ++ran; });
            ++posted;
        }
    });
    while (posted < 100)
        std::this_thread::yield();
    queue.close();
    // The worker goes on posting after the close.
    const int atClose = posted;
    while (posted < atClose + 100)
        std::this_thread::yield();
    stop = true;
    worker.join();
    queue.post([&] { ++ran; });
    auto late = queue.every(1ms, [&] { ++ran; });
    // Whatever is still queued runs on the next pass of the loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, 0);
}

}  // namespace scheduler_contract
}  // namespace korvane::platform
