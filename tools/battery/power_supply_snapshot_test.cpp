#include "tools/battery/power_supply_snapshot.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using platform::PowerSupply;
using ChargeState = BatteryChargeState;

PowerSupply describedSupply(std::string name,
                            std::vector<std::pair<std::string, std::string>> properties) {
    return {std::move(name), std::move(properties)};
}

PowerSupply describedLaptopBattery(std::string status, std::string capacity) {
    return describedSupply("BAT0", {{"TYPE", "Battery"},
                                    {"PRESENT", "1"},
                                    {"STATUS", std::move(status)},
                                    {"CAPACITY", std::move(capacity)}});
}

PowerSupply describedMains(bool online) {
    return describedSupply("AC", {{"TYPE", "Mains"}, {"ONLINE", online ? "1" : "0"}});
}

TEST(PowerSupplySnapshotTest, ChargeStateFollowsTheStatusAndTheMains) {
    struct Case {
        const char* status;
        const char* capacity;
        bool mainsOnline;
        ChargeState state;
    };
    const Case cases[] = {
        {"Discharging", "60", false, ChargeState::discharging},
        {"Charging", "60", true, ChargeState::charging},
        {"Full", "100", true, ChargeState::charged},
        {"Not charging", "80", true, ChargeState::notCharging},
        {"Not charging", "100", true, ChargeState::charged},
        // Some firmware says "Unknown" while the charger holds the battery: the mains tell.
        {"Unknown", "80", true, ChargeState::notCharging},
        {"Unknown", "80", false, ChargeState::discharging},
    };
    for (const Case& c : cases) {
        const auto snapshot = batterySnapshot(
            {describedMains(c.mainsOnline), describedLaptopBattery(c.status, c.capacity)}, false);
        ASSERT_TRUE(snapshot.computer) << c.status;
        EXPECT_EQ(snapshot.computer->state, c.state) << c.status << " " << c.capacity;
    }
}

TEST(PowerSupplySnapshotTest, PercentComesFromCapacityElseEnergyElseCharge) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> properties;
        std::optional<int> percent;
    };
    const Case cases[] = {
        {{{"CAPACITY", "42"}}, 42},
        {{{"CAPACITY", "130"}}, 100},
        {{{"CAPACITY", "-5"}}, 0},
        {{{"ENERGY_NOW", "25000000"}, {"ENERGY_FULL", "50000000"}}, 50},
        {{{"CHARGE_NOW", "1000"}, {"CHARGE_FULL", "3000"}}, 33},
        {{{"ENERGY_NOW", "10"}, {"ENERGY_FULL", "0"}}, std::nullopt},
        {{{"CAPACITY", "lots"}}, std::nullopt},
        {{{"CAPACITY", "99999999999999999999999"}}, std::nullopt},
        {{{"CAPACITY", "4.5"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto properties = c.properties;
        properties.insert(properties.begin(), {"TYPE", "Battery"});
        const auto snapshot = batterySnapshot({describedSupply("BAT0", properties)}, false);
        if (c.percent) {
            ASSERT_TRUE(snapshot.computer);
            EXPECT_EQ(snapshot.computer->percent, *c.percent);
        } else {
            EXPECT_FALSE(snapshot.computer);
        }
    }
}

TEST(PowerSupplySnapshotTest, AbsentOrDeviceBatteriesAreNotTheComputers) {
    EXPECT_FALSE(batterySnapshot({describedMains(true)}, false).computer);
    auto absent = describedLaptopBattery("Discharging", "50");
    absent.properties[1] = {"PRESENT", "0"};
    EXPECT_FALSE(batterySnapshot({absent}, false).computer);
    const auto mouse = describedSupply("hidpp_battery_0", {{"TYPE", "Battery"},
                                                           {"SCOPE", "Device"},
                                                           {"CAPACITY", "55"},
                                                           {"MODEL_NAME", "Wireless Mouse MX"}});
    const auto snapshot = batterySnapshot({mouse}, false);
    EXPECT_FALSE(snapshot.computer);
    ASSERT_EQ(snapshot.accessories.size(), 1u);
    EXPECT_EQ(snapshot.accessories[0].kind, BatteryAccessory::Kind::mouse);
    EXPECT_EQ(snapshot.accessories[0].name, "Wireless Mouse MX");
    EXPECT_EQ(snapshot.accessories[0].id, "power-supply:hidpp_battery_0");
    EXPECT_EQ(
        snapshot.accessories[0].levels,
        (std::vector<BatteryAccessory::Level>{{BatteryAccessory::Part::whole, 55, false, 20}}));
}

TEST(PowerSupplySnapshotTest, MinutesComeFromTheEstimateElseTheRateAndStayInRange) {
    struct Case {
        const char* status;
        std::vector<std::pair<std::string, std::string>> properties;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {"Discharging", {{"TIME_TO_EMPTY_NOW", "7200"}}, 120},
        {"Charging", {{"TIME_TO_FULL_NOW", "1800"}}, 30},
        // 30 Wh left at 15 W: two hours.
        {"Discharging", {{"ENERGY_NOW", "30000000"}, {"POWER_NOW", "15000000"}}, 120},
        // 20 of 50 Wh at 30 W charging: an hour to full.
        {"Charging",
         {{"ENERGY_NOW", "20000000"}, {"ENERGY_FULL", "50000000"}, {"POWER_NOW", "30000000"}},
         60},
        {"Discharging", {{"CHARGE_NOW", "2000000"}, {"CURRENT_NOW", "-1000000"}}, 120},
        {"Discharging", {{"ENERGY_NOW", "30000000"}, {"POWER_NOW", "0"}}, std::nullopt},
        {"Discharging", {{"TIME_TO_EMPTY_NOW", "360000"}}, std::nullopt},
        {"Discharging", {{"TIME_TO_EMPTY_NOW", "10"}}, std::nullopt},
        {"Full", {{"TIME_TO_FULL_NOW", "600"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto battery = describedLaptopBattery(c.status, "50");
        battery.properties.insert(battery.properties.end(), c.properties.begin(),
                                  c.properties.end());
        const auto snapshot = batterySnapshot(
            {describedMains(std::string(c.status) != "Discharging"), battery}, false);
        ASSERT_TRUE(snapshot.computer);
        EXPECT_EQ(snapshot.computer->minutesRemaining, c.minutes) << c.status;
    }
}

TEST(PowerSupplySnapshotTest, ReadsHealthPowerAdapterAndPowerSaver) {
    auto battery = describedLaptopBattery("Charging", "70");
    battery.properties.insert(battery.properties.end(), {{"CYCLE_COUNT", "312"},
                                                         {"ENERGY_FULL", "46000000"},
                                                         {"ENERGY_FULL_DESIGN", "50000000"},
                                                         {"HEALTH", "Overheat"},
                                                         {"POWER_NOW", "20500000"}});
    auto usb = describedSupply("ucsi-source-psy-USBC000:001", {{"TYPE", "USB"},
                                                               {"ONLINE", "1"},
                                                               {"VOLTAGE_MAX", "20000000"},
                                                               {"CURRENT_MAX", "3250000"}});
    const auto snapshot = batterySnapshot({battery, usb}, true);
    ASSERT_TRUE(snapshot.computer);
    const ComputerBattery& reading = *snapshot.computer;
    EXPECT_EQ(reading.health.cycleCount, 312);
    EXPECT_EQ(reading.health.capacityPercent(), 92);
    EXPECT_TRUE(reading.health.needsService);
    EXPECT_DOUBLE_EQ(reading.batteryWatts.value_or(0), 20.5);
    EXPECT_EQ(reading.adapterWatts, 65);
    EXPECT_TRUE(reading.isLowPowerMode);

    const auto unplugged = batterySnapshot({describedSupply("BAT0", {{"TYPE", "Battery"},
                                                                     {"STATUS", "Discharging"},
                                                                     {"CAPACITY", "70"},
                                                                     {"VOLTAGE_NOW", "12000000"},
                                                                     {"CURRENT_NOW", "1500000"},
                                                                     {"HEALTH", "Good"}}),
                                            usb},
                                           false);
    ASSERT_TRUE(unplugged.computer);
    // A battery that says it discharges does, whatever a USB port reports.
    EXPECT_EQ(unplugged.computer->state, ChargeState::discharging);
    EXPECT_EQ(unplugged.computer->adapterWatts, std::nullopt);
    EXPECT_DOUBLE_EQ(unplugged.computer->batteryWatts.value_or(0), -18.0);
    EXPECT_FALSE(unplugged.computer->health.needsService);
}

TEST(PowerSupplySnapshotTest, AccessoriesAreListedInDisplayOrder) {
    auto device = [](std::string name, std::string model) {
        return describedSupply(std::move(name), {{"TYPE", "Battery"},
                                                 {"SCOPE", "Device"},
                                                 {"CAPACITY", "80"},
                                                 {"MODEL_NAME", std::move(model)}});
    };
    const auto snapshot = batterySnapshot(
        {device("b", "Mouse 10"), device("a", "Mouse 2"), device("c", "Keyboard K380")}, false);
    std::vector<std::string> names;
    for (const auto& accessory : snapshot.accessories)
        names.push_back(accessory.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Keyboard K380", "Mouse 2", "Mouse 10"}));
}

}  // namespace
}  // namespace korvane
