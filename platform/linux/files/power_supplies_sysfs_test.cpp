#include "platform/linux/files/power_supplies_sysfs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PowerSuppliesSysfsTest : public ::testing::Test {
protected:
    void supply(const std::string& name, const std::string& uevent) {
        fs::create_directories(tree.path() / name);
        std::ofstream(tree.path() / name / "uevent") << uevent;
    }

    korvane::testing::TempFolder tree;
    PowerSuppliesSysfs supplies{tree.path()};
};

TEST_F(PowerSuppliesSysfsTest, ReadsEachSuppliesPropertiesByName) {
    supply("BAT0",
           "DEVTYPE=power_supply\nPOWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_STATUS=Not charging\n"
           "POWER_SUPPLY_CAPACITY=80\nPOWER_SUPPLY_MODEL_NAME=5B10W13930 = spare\n");
    supply("AC", "POWER_SUPPLY_ONLINE=1");
    const std::vector<PowerSupply> expected = {
        {"AC", {{"ONLINE", "1"}}},
        {"BAT0",
         {{"NAME", "BAT0"},
          {"STATUS", "Not charging"},
          {"CAPACITY", "80"},
          {"MODEL_NAME", "5B10W13930 = spare"}}},
    };
    EXPECT_EQ(supplies.read(), expected);
}

TEST_F(PowerSuppliesSysfsTest, LeavesOutWhatIsNoReadableUeventFile) {
    supply("BAT0", "POWER_SUPPLY_CAPACITY=50\n");
    // A supply without its file, one whose file is a folder or a FIFO (reading it would wait for
    // a writer), one whose file is a link to an endless device, and one past the size limit.
    fs::create_directories(tree.path() / "empty");
    fs::create_directories(tree.path() / "folder" / "uevent");
    fs::create_directories(tree.path() / "fifo");
    ASSERT_EQ(::mkfifo((tree.path() / "fifo" / "uevent").c_str(), 0600), 0);
    fs::create_directories(tree.path() / "zero");
    fs::create_symlink("/dev/zero", tree.path() / "zero" / "uevent");
    supply("huge", "POWER_SUPPLY_CAPACITY=" + std::string(70 * 1024, '9') + "\n");
    // Binary garbage reads as properties that mean nothing, never as a failure.
    supply("garbage", "\0\xff=\x01\nPOWER_SUPPLY_=\n"s);
    const auto read = supplies.read();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "BAT0");
    EXPECT_EQ(read[1].name, "garbage");
    EXPECT_EQ(read[1].properties, (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
}

TEST(PowerSuppliesSysfsMissingTest, AMissingFolderHasNoSupplies) {
    PowerSuppliesSysfs supplies{"/nonexistent/power_supply"};
    EXPECT_TRUE(supplies.read().empty());
}

}  // namespace
}  // namespace korvane::platform
