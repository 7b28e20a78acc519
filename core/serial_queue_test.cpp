#include "core/serial_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "core/manual_scheduler.h"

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
                if (std::this_thread::get_id() == mainThread) offMainThread = false;
                order.push_back(i);
            });
        }
    }
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(offMainThread);
}

TEST(SerialQueue, ReportsBackToTheMainQueue) {
    ManualScheduler mainQueue;
    int result = 0;
    {
        SerialQueue worker("test.worker");
        worker.post([&] {
            const int computed = 6 * 7;
            mainQueue.post([&, computed] { result = computed; });
        });
    }
    EXPECT_EQ(result, 0);
    mainQueue.runPending();
    EXPECT_EQ(result, 42);
}

}  // namespace
}  // namespace korvane
