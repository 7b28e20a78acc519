#include "platform/linux/files/internal/folder_change_watch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/threads_named.h"

namespace korvane::platform::internal {
namespace {

using namespace std::chrono_literals;
using testing::hasNewThread;
using testing::threadsNamed;

TEST(FolderChangeWatchTest, KeepsNoThreadUntilAFolderIsWatchedThenReportsItsChanges) {
    ManualScheduler scheduler;
    testing::TempFolder root;
    int calls = 0;
    const auto before = threadsNamed("folder-watch");
    FolderChangeWatch watch(scheduler, 100ms, [&] { ++calls; });
    EXPECT_FALSE(hasNewThread(before, threadsNamed("folder-watch"))) << "before any folder";
    EXPECT_FALSE(watch.watch(root.path() / "missing"));
    EXPECT_FALSE(hasNewThread(before, threadsNamed("folder-watch")))
        << "for a folder that does not exist";

    ASSERT_TRUE(watch.watch(root.path()));
    const auto watching = threadsNamed("folder-watch");
    EXPECT_TRUE(hasNewThread(before, watching));
    ASSERT_TRUE(watch.watch(root.path())) << "watched again";
    EXPECT_FALSE(hasNewThread(watching, threadsNamed("folder-watch"))) << "one thread a watch";

    std::ofstream(root.path() / "new.ics") << "BEGIN:VCALENDAR\n";
    // The worker posts the kernel's event to the main queue, which starts the quiet time.
    for (int i = 0; i < 500 && scheduler.pendingTimerCount() == 0; ++i) {
        std::this_thread::sleep_for(10ms);
        scheduler.runPending();
    }
    scheduler.advanceBy(100ms);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace korvane::platform::internal
