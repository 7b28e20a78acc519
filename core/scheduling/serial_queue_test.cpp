#include "core/scheduling/serial_queue.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

TEST(SerialQueue, RunsTasksInOrderOnItsOwnThreadAndDrainsOnDestruction) {
    std::vector<int> order;
    std::atomic<bool> offMainThread{true};
    const auto mainThread = std::this_thread::get_id();
    {
        SerialQueue queue("test.serial");
        for (int i = 0; i < 100; ++i) {
            queue.post([&, i] {
                if (std::this_thread::get_id() == mainThread)
                    offMainThread = false;
                order.push_back(i);
            });
        }
    }
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(offMainThread);
}

TEST(SerialQueue, ReportsBackToTheMainQueue) {
    ManualScheduler mainQueue;
    int result = 0;
    {
        SerialQueue worker("test.worker");
        worker.post([&] {
            int computed = 6 * 7;
            mainQueue.post([&, computed] { result = computed; });
        });
    }
    EXPECT_EQ(result, 0);
    mainQueue.runPending();
    EXPECT_EQ(result, 42);
}

TEST(SerialQueue, WaitsForTheTasksAlreadyQueuedOrGivesUpAtItsLimit) {
    SerialQueue queue("test.wait");
    std::atomic<int> ran{0};
    for (int i = 0; i < 3; ++i) {
        queue.post([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++ran;
        });
    }
    EXPECT_TRUE(queue.waitForQueuedTasks(std::chrono::seconds(30)));
    EXPECT_EQ(ran.load(), 3);

    std::promise<void> release;
    queue.post([gate = release.get_future().share()] { gate.wait(); });
    EXPECT_FALSE(queue.waitForQueuedTasks(std::chrono::milliseconds(50)));
    release.set_value();  // the queue can end; the late marker finds its flag still alive
    EXPECT_TRUE(queue.waitForQueuedTasks(std::chrono::seconds(30)));
}

// The process's end waits for every queue with work: the tasks queued on each have run when the
// wait returns; a queue with nothing to do is not woken; a queue whose task does not end is named
// once the limit has passed, and waited for like the rest once it has ended.
TEST(SerialQueue, TheWaitForEveryQueueEndsOnceTheirWorkHasRun) {
    SerialQueue idle("test.every.idle");
    SerialQueue busy("test.every.busy");
    std::atomic<int> ran{0};
    std::promise<void> started;
    std::promise<void> release;
    busy.post([&, gate = release.get_future().share()] {
        started.set_value();
        gate.wait();
        ++ran;
    });
    busy.post([&] { ++ran; });
    started.get_future().wait();

    const std::vector<std::string> stillBusy =
        SerialQueue::waitForEveryQueue(std::chrono::milliseconds(50));
    EXPECT_NE(std::find(stillBusy.begin(), stillBusy.end(), "test.every.busy"), stillBusy.end());
    EXPECT_EQ(std::find(stillBusy.begin(), stillBusy.end(), "test.every.idle"), stillBusy.end());
    EXPECT_FALSE(idle.hasWorkerForTest()) << "a queue with nothing to do was woken";

    release.set_value();
    const std::vector<std::string> left = SerialQueue::waitForEveryQueue(std::chrono::minutes(1));
    EXPECT_EQ(std::find(left.begin(), left.end(), "test.every.busy"), left.end());
    EXPECT_EQ(ran.load(), 2) << "the tasks queued before the wait had run when it returned";
}

// A queue with nothing to do holds no thread: the worker starts with the first task, ends after
// the idle time, and a later task runs on a new worker under the same name, still in order.
TEST(SerialQueue, StartsItsWorkerWithTheFirstTaskAndEndsItWhenIdle) {
    SerialQueue queue("test.idle", std::chrono::milliseconds(20));
    EXPECT_FALSE(queue.hasWorkerForTest());

    std::vector<std::string> names;
    std::vector<int> order;
    const auto record = [&](int step) {
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        names.emplace_back(name);
        order.push_back(step);
        EXPECT_TRUE(queue.isCurrent());
    };
    queue.post([&] { record(1); });
    EXPECT_TRUE(queue.hasWorkerForTest());
    ASSERT_TRUE(queue.waitForQueuedTasks(std::chrono::seconds(30)));
    EXPECT_FALSE(queue.isCurrent());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (queue.hasWorkerForTest() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(queue.hasWorkerForTest());

    for (int step = 2; step <= 4; ++step)
        queue.post([&, step] { record(step); });
    ASSERT_TRUE(queue.waitForQueuedTasks(std::chrono::seconds(30)));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(names, std::vector<std::string>(4, "test.idle"));
}

}  // namespace
}  // namespace korvane
