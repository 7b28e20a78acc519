#include "tools/battery/reading_battery_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/system/power_supplies_sim.h"

namespace korvane {
namespace {

using platform::PowerSupply;

PowerSupply readableBattery(int percent) {
    return {
        "BAT0",
        {{"TYPE", "Battery"}, {"STATUS", "Discharging"}, {"CAPACITY", std::to_string(percent)}}};
}

PowerSupply readableMouse(int percent) {
    return {"hid-mouse",
            {{"TYPE", "Battery"},
             {"SCOPE", "Device"},
             {"CAPACITY", std::to_string(percent)},
             {"MODEL_NAME", "Mouse"}}};
}

class ReadingBatteryServiceTest : public ::testing::Test {
protected:
    ReadingBatteryServiceTest() {
        computerWatch = service.computer.subscribe([this](const auto&) { ++computerChanges; });
        accessoriesWatch =
            service.accessories.subscribe([this](const auto&) { ++accessoryChanges; });
    }

    platform::PowerSuppliesSim supplies;
    ManualScheduler scheduler;
    ReadingBatteryService service{supplies, scheduler};
    int computerChanges = 0;
    int accessoryChanges = 0;
    Subscription computerWatch;
    Subscription accessoriesWatch;
};

TEST_F(ReadingBatteryServiceTest, PublishesOnlyWhatChanged) {
    EXPECT_FALSE(service.hasAnyBattery());
    supplies.supplies = {readableBattery(80), readableMouse(50)};
    service.refresh();
    EXPECT_TRUE(service.hasAnyBattery());
    EXPECT_EQ(service.computer.get()->percent, 80);
    EXPECT_EQ((std::pair{computerChanges, accessoryChanges}), (std::pair{1, 1}));

    service.refresh();
    EXPECT_EQ((std::pair{computerChanges, accessoryChanges}), (std::pair{1, 1}));

    supplies.supplies = {readableBattery(80), readableMouse(45)};
    service.refresh();
    EXPECT_EQ((std::pair{computerChanges, accessoryChanges}), (std::pair{1, 2}));
}

TEST_F(ReadingBatteryServiceTest, WatchReadsOnEveryChangeUntilItsTokenGoes) {
    supplies.supplies = {readableBattery(80)};
    auto watch = service.watch();
    EXPECT_EQ(service.computer.get()->percent, 80);
    supplies.change({readableBattery(79)});
    EXPECT_EQ(service.computer.get()->percent, 79);
    watch.reset();
    supplies.change({readableBattery(78)});
    EXPECT_EQ(service.computer.get()->percent, 79);
}

TEST_F(ReadingBatteryServiceTest, PollReadsAtItsPeriodUntilItsTokenGoes) {
    supplies.supplies = {readableBattery(80)};
    auto poll = service.poll(seconds(10));
    EXPECT_EQ(supplies.reads, 1);
    scheduler.advanceBy(seconds(9));
    EXPECT_EQ(supplies.reads, 1);
    scheduler.advanceBy(seconds(1));
    EXPECT_EQ(supplies.reads, 2);
    poll.reset();
    scheduler.advanceBy(seconds(30));
    EXPECT_EQ(supplies.reads, 2);
}

}  // namespace
}  // namespace korvane
