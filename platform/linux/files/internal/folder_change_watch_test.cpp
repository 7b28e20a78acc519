#include "platform/linux/files/internal/folder_change_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::internal {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The threads of this process that wait for a watch's events.
int watchThreads() {
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == "folder-watch";
    }
    return count;
}

TEST(FolderChangeWatchTest, KeepsNoThreadUntilAFolderIsWatchedThenReportsItsChanges) {
    ManualScheduler scheduler;
    testing::TempFolder root;
    int calls = 0;
    const int before = watchThreads();
    FolderChangeWatch watch(scheduler, 100ms, [&] { ++calls; });
    EXPECT_EQ(watchThreads(), before) << "a thread before any folder";
    EXPECT_FALSE(watch.watch(root.path() / "missing"));
    EXPECT_EQ(watchThreads(), before) << "a thread for a folder that does not exist";

    ASSERT_TRUE(watch.watch(root.path()));
    EXPECT_EQ(watchThreads(), before + 1);
    ASSERT_TRUE(watch.watch(root.path())) << "watched again";
    EXPECT_EQ(watchThreads(), before + 1) << "one thread for every folder";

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
