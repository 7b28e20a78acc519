// The wall clock's changes on Linux: a change of the local time zone is the "localtime" or
// "timezone" file of the zone folder being replaced, which reaches every observer. (Setting the
// system clock needs privileges no test may use.)

#include "platform/linux/wall_clock_changes_linux.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/event_wait.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

TEST(WallClockChangesLinuxTest, AReplacedZoneFileReachesTheObservers) {
    testing::coreApplication();
    testing::TempFolder folder;
    WallClockChangesLinux changes(folder.path());
    int first = 0;
    int second = 0;
    auto watchingFirst = changes.observe([&] { ++first; });
    auto watchingSecond = changes.observe([&] { ++second; });

    std::ofstream(folder.path() / "localtime.new") << "TZif";
    std::filesystem::rename(folder.path() / "localtime.new", folder.path() / "localtime");
    EXPECT_TRUE(testing::processEventsUntil([&] { return first >= 1 && second >= 1; }));

    watchingFirst.reset();
    const int before = first;
    const int secondBefore = second;
    std::ofstream(folder.path() / "timezone") << "Europe/Berlin\n";
    EXPECT_TRUE(testing::processEventsUntil([&] { return second > secondBefore; }));
    EXPECT_EQ(first, before) << "an observer that stopped hears nothing";
}

}  // namespace
}  // namespace korvane::platform
