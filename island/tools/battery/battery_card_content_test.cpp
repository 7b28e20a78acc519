#include "island/tools/battery/battery_card_content.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using CardState = BatteryChargeState;

ComputerBattery cardReading(CardState state) {
    ComputerBattery battery;
    battery.percent = 80;
    battery.state = state;
    return battery;
}

TEST(BatteryCardContentTest, TheTagNamesServiceBeforeLowPowerMode) {
    ComputerBattery battery = cardReading(CardState::charging);
    EXPECT_EQ(batteryCardTag(battery), std::nullopt);
    battery.isLowPowerMode = true;
    EXPECT_EQ(batteryCardTag(battery),
              (BatteryTag{"Low Power Mode", std::nullopt, BatteryInk::yellow}));
    battery.health.needsService = true;
    EXPECT_EQ(
        batteryCardTag(battery),
        (BatteryTag{"Service Recommended", "exclamationmark.triangle.fill", BatteryInk::orange}));
}

TEST(BatteryCardContentTest, TheFiguresShowWhatIsKnownAndADashOtherwise) {
    ComputerBattery worn = cardReading(CardState::charged);
    worn.health = {
        .cycleCount = 1234, .designCycleCount = 1000, .nominalCapacity = 45, .designCapacity = 50};
    worn.adapterWatts = 65;
    auto stats = batteryCardStats(worn, "en_US");
    EXPECT_EQ(stats[0], (BatteryStat{"90%", std::nullopt, "Maximum Capacity"}));
    EXPECT_EQ(stats[1], (BatteryStat{"1,234", "1,000", "Cycle Count"}));
    EXPECT_EQ(stats[2], (BatteryStat{"65 W", std::nullopt, "Power Adapter"}));

    // Nothing known: no capacity, a design count without a count, an adapter without a rating.
    ComputerBattery bare = cardReading(CardState::notCharging);
    bare.health.designCycleCount = 1000;
    stats = batteryCardStats(bare, "en_US");
    EXPECT_EQ(stats[0].value, std::nullopt);
    EXPECT_EQ(stats[1], (BatteryStat{std::nullopt, std::nullopt, "Cycle Count"}));
    EXPECT_EQ(stats[2], (BatteryStat{"Connected", std::nullopt, "Power Adapter"}));
}

TEST(BatteryCardContentTest, OnBatteryTheThirdFigureIsThePowerDrawn) {
    const struct {
        std::optional<double> watts;
        std::optional<std::string> shown;
    } cases[] = {{-9.04, "9.0 W"},
                 {-12.34, "12.3 W"},
                 {0.0, std::nullopt},
                 {3.0, std::nullopt},
                 {std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        ComputerBattery battery = cardReading(CardState::discharging);
        battery.batteryWatts = c.watts;
        const BatteryStat draw = batteryCardStats(battery, "en_US")[2];
        EXPECT_EQ(draw.label, "Power Draw");
        EXPECT_EQ(draw.value, c.shown) << c.watts.value_or(-1);
    }
}

TEST(BatteryCardContentTest, TheButtonsHelpLeadsWithThePercentageOnlyWithoutTheReading) {
    ComputerBattery battery = cardReading(CardState::discharging);
    battery.minutesRemaining = 95;
    EXPECT_EQ(batteryButtonHelp(battery, true, "en_US"), "On Battery, 1 hr, 35 min left");
    EXPECT_EQ(batteryButtonHelp(battery, false, "en_US"), "80%, On Battery, 1 hr, 35 min left");
    EXPECT_EQ(batteryButtonHelp(std::nullopt, false, "en_US"), "Battery");
}

}  // namespace
}  // namespace korvane
