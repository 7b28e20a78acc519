#include "island/tools/battery/battery_texts.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using TextChargeState = BatteryChargeState;
using TextPart = BatteryAccessory::Part;

ComputerBattery chargeOf(TextChargeState state, std::optional<int> minutes) {
    ComputerBattery battery;
    battery.percent = 60;
    battery.state = state;
    battery.minutesRemaining = minutes;
    return battery;
}

TEST(BatteryTextsTest, StatusLineJoinsStateAndTimeLeft) {
    const std::pair<ComputerBattery, const char*> cases[] = {
        {chargeOf(TextChargeState::discharging, 200), "On Battery, 3 hr, 20 min left"},
        {chargeOf(TextChargeState::discharging, {}), "On Battery, Calculating\u2026"},
        {chargeOf(TextChargeState::charging, {}), "Charging, Calculating\u2026"},
        {chargeOf(TextChargeState::charging, 125), "Charging, 2 hr, 5 min until full"},
        {chargeOf(TextChargeState::discharging, 1), "On Battery, 1 min left"},
        // Never produced by the readings, still no time.
        {chargeOf(TextChargeState::charged, 30), "Fully Charged"},
        {chargeOf(TextChargeState::notCharging, {}), "Not Charging"},
    };
    for (const auto& [battery, line] : cases)
        EXPECT_EQ(batteryStatusLine(battery, "en_US"), line);
}

TEST(BatteryTextsTest, LevelsNameTheirPartsAndCharging) {
    BatteryAccessory earbuds;
    earbuds.levels = {{TextPart::left, 80, true, 20},
                      {TextPart::right, 75, false, 20},
                      {TextPart::chargingCase, 100, false, 20}};
    EXPECT_EQ(batteryLevelsText(earbuds, "en_US"), "Left 80%, Charging; Right 75%; Case 100%");
    BatteryAccessory mouse;
    mouse.levels = {{TextPart::whole, 64, false, 20}};
    EXPECT_EQ(batteryLevelsText(mouse, "en_US"), "64%");
    EXPECT_EQ(batteryLevelsText(BatteryAccessory{}, "en_US"), "");
    EXPECT_EQ(batteryPartLabel(TextPart::buds), std::nullopt);
}

TEST(BatteryTextsTest, WattsHaveTheirFractionDigits) {
    EXPECT_EQ(formatWatts(12.345, 1, "en_US"), "12.3 W");
    EXPECT_EQ(formatWatts(-18, 0, "en_US"), "-18 W");
    EXPECT_EQ(formatWatts(7.5, 2, "de_DE"), "7,50 W");
}

}  // namespace
}  // namespace korvane
