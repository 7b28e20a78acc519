#include "island/views/band/island_battery_button_model.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/tools/battery/battery_glyph.h"
#include "tools/battery/testing/battery_service_sim.h"

namespace korvane {
namespace {

class IslandBatteryButtonModelTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    korvane::testing::BatteryServiceSim battery;
    IslandBatteryButtonModel button{model, battery, [] { return std::string("en_US"); }};
};

// The button stands while any battery is known: the computer's glyph and reading, else the
// battery block of accessories alone; with nothing known it is absent.
TEST_F(IslandBatteryButtonModelTest, StandsWhileAnyBatteryIsKnown) {
    ComputerBattery low{
        .percent = 18, .state = BatteryChargeState::discharging, .minutesRemaining = 50};
    battery.computer.set(low);
    EXPECT_TRUE(button.present());
    EXPECT_TRUE(button.hasComputer());
    EXPECT_EQ(button.percentText(), "18%");
    EXPECT_EQ(button.widestText(), "100%");
    EXPECT_EQ(button.tint(), static_cast<int>(BatteryTint::low));
    EXPECT_EQ(button.badge(), "");
    EXPECT_EQ(button.help(), "On Battery, 50 min left");
    EXPECT_EQ(button.accessibleValue(), "18%, On Battery, 50 min left");
    // Where the band hides the reading the tooltip leads with the percentage.
    button.setShowsReading(false);
    EXPECT_EQ(button.help(), "18%, On Battery, 50 min left");

    battery.computer.set(std::nullopt);
    battery.accessories.set({BatteryAccessory{.id = "m", .name = "Mouse", .levels = {{}}}});
    EXPECT_TRUE(button.present());
    EXPECT_FALSE(button.hasComputer());
    EXPECT_EQ(button.help(), "Battery");
    EXPECT_EQ(button.accessibleValue(), "");

    battery.accessories.set({});
    EXPECT_FALSE(button.present());
}

TEST_F(IslandBatteryButtonModelTest, AClickShowsTheBatteryPageAndLightsTheButton) {
    EXPECT_FALSE(button.active());
    button.show();
    EXPECT_EQ(model.tab.get(), IslandTab::battery);
    EXPECT_TRUE(button.active());
    model.show(IslandTab::home);
    EXPECT_FALSE(button.active());
}

}  // namespace
}  // namespace korvane
