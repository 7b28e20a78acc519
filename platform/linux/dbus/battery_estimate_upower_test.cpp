#include "platform/linux/dbus/battery_estimate_upower.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/testing/temp_folder.h"
#include "platform/linux/files/power_supplies_sysfs.h"
#include "platform/testing/bus/upower_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

std::optional<std::string> upowerSupplyProperty(const std::vector<PowerSupply>& supplies,
                                                const std::string& name, const std::string& key) {
    for (const PowerSupply& supply : supplies) {
        if (supply.name != name)
            continue;
        std::optional<std::string> found;
        for (const auto& [k, value] : supply.properties) {
            if (k == key) {
                EXPECT_FALSE(found) << key << " twice on " << name;
                found = value;
            }
        }
        return found;
    }
    return std::nullopt;
}

// The machine's battery without an estimate of the kernel's, a second one with its own, and a
// mouse's battery.
class BatteryEstimateUPowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        ASSERT_FALSE(bus.address().empty());
        supply("BAT0", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_STATUS=Discharging\n");
        supply("BAT1",
               "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_SCOPE=System\n"
               "POWER_SUPPLY_TIME_TO_EMPTY_NOW=600\n");
        supply("hidpp_battery_0", "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_SCOPE=Device\n");
    }

    void supply(const std::string& name, const std::string& uevent) {
        std::filesystem::create_directories(tree.path() / name);
        std::ofstream(tree.path() / name / "uevent") << uevent;
    }

    testing::PrivateSessionBus bus;
    korvane::testing::TempFolder tree;
};

TEST_F(BatteryEstimateUPowerTest, WithoutUPowerOnlyTheKernelsEstimatesAreRead) {
    BatteryEstimateUPower estimate(bus.address());
    PowerSuppliesSysfs supplies(tree.path(), nullptr, &estimate);
    testing::processEventsUntil([] { return false; }, 200);
    EXPECT_EQ(estimate.secondsToEmpty(), std::nullopt);
    const auto read = supplies.read();
    EXPECT_EQ(upowerSupplyProperty(read, "BAT0", "TIME_TO_EMPTY_NOW"), std::nullopt);
    EXPECT_EQ(upowerSupplyProperty(read, "BAT1", "TIME_TO_EMPTY_NOW"), "600");
}

TEST_F(BatteryEstimateUPowerTest, TheMachinesBatteryTakesUPowersEstimateAndItsChanges) {
    auto upower = std::make_unique<testing::UPowerStandIn>(bus.address(), 5400, 0);
    ASSERT_TRUE(upower->ready());
    BatteryEstimateUPower estimate(bus.address());
    PowerSuppliesSysfs supplies(tree.path(), nullptr, &estimate);
    int changes = 0;
    auto watch = supplies.onChange([&] { ++changes; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return estimate.secondsToEmpty() == 5400; }));
    EXPECT_EQ(estimate.secondsToFull(), std::nullopt) << "0 is no estimate";
    auto read = supplies.read();
    EXPECT_EQ(upowerSupplyProperty(read, "BAT0", "TIME_TO_EMPTY_NOW"), "5400");
    EXPECT_EQ(upowerSupplyProperty(read, "BAT0", "TIME_TO_FULL_NOW"), std::nullopt);
    EXPECT_EQ(upowerSupplyProperty(read, "BAT1", "TIME_TO_EMPTY_NOW"), "600")
        << "the kernel's own stays";
    EXPECT_EQ(upowerSupplyProperty(read, "hidpp_battery_0", "TIME_TO_EMPTY_NOW"), std::nullopt);

    // Plugged in: the estimate turns to the time to full, told as a change of the supplies.
    const int before = changes;
    upower->setEstimate(0, 1800);
    ASSERT_TRUE(testing::processEventsUntil([&] { return estimate.secondsToFull() == 1800; }));
    EXPECT_GT(changes, before);
    read = supplies.read();
    EXPECT_EQ(upowerSupplyProperty(read, "BAT0", "TIME_TO_EMPTY_NOW"), std::nullopt);
    EXPECT_EQ(upowerSupplyProperty(read, "BAT0", "TIME_TO_FULL_NOW"), "1800");

    // UPower going takes its estimate with it; one that comes back is asked again.
    upower.reset();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !estimate.secondsToFull(); }));
    EXPECT_EQ(upowerSupplyProperty(supplies.read(), "BAT0", "TIME_TO_FULL_NOW"), std::nullopt);
    upower = std::make_unique<testing::UPowerStandIn>(bus.address(), 7200, 0);
    ASSERT_TRUE(upower->ready());
    EXPECT_TRUE(testing::processEventsUntil([&] { return estimate.secondsToEmpty() == 7200; }));
}

}  // namespace
}  // namespace korvane::platform
