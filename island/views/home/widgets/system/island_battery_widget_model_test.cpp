#include "island/views/home/widgets/system/island_battery_widget_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include "island/views/controls/look/island_battery_ink.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandBatteryWidgetModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    korvane::testing::BatteryServiceSim battery;
    IslandBatteryWidgetModel widget{battery, [] { return std::string("en_US"); }};
};

// The widget follows the service's readings: the computer first, else the first accessory, else
// the kit's "No Devices".
TEST_F(IslandBatteryWidgetModelTest, FollowsTheReadingsAsTheyChange) {
    QSignalSpy redrawn(&widget, &IslandBatteryWidgetModel::batteryChanged);
    battery.computer.set(ComputerBattery{.percent = 12, .state = BatteryChargeState::discharging});
    ASSERT_TRUE(widget.hasSmall());
    EXPECT_FALSE(redrawn.isEmpty());
    EXPECT_EQ(widget.smallSymbol(), "battery.0percent");
    EXPECT_EQ(widget.smallValue(), "12%");
    EXPECT_EQ(widget.smallValueColor(), islandBatteryInk(BatteryInk::red));
    EXPECT_EQ(widget.smallIconColor(), islandBatteryInk(BatteryInk::red));
    EXPECT_EQ(widget.smallCaption(), "Calculating\u2026");

    BatteryAccessory mouse{.id = "m",
                           .name = "Wireless Mouse",
                           .kind = BatteryAccessory::Kind::mouse,
                           .levels = {{.percent = 35, .isCharging = true}}};
    battery.computer.set(std::nullopt);
    battery.accessories.set({mouse});
    ASSERT_TRUE(widget.hasSmall());
    EXPECT_EQ(widget.smallSymbol(), "battery.100percent") << "the kind's own icon";
    EXPECT_EQ(widget.smallIconColor(), widget.tint());
    EXPECT_EQ(widget.smallCaption(), "Wireless Mouse");
    EXPECT_EQ(widget.smallAccessory(), "computermouse.fill");
    EXPECT_EQ(widget.smallValueColor(), islandBatteryInk(BatteryInk::green));
    ASSERT_TRUE(widget.hasMedium());
    EXPECT_TRUE(widget.computer().isEmpty()) << "accessories alone";
    ASSERT_EQ(widget.accessories().size(), 1);
    EXPECT_EQ(widget.accessories()[0].toMap().value("level").toString(), "35%");

    battery.accessories.set({});
    EXPECT_FALSE(widget.hasSmall());
    EXPECT_FALSE(widget.hasMedium());
    EXPECT_EQ(widget.caption(), "No Devices");
    EXPECT_EQ(widget.valueSymbol(), "minus.plus.batteryblock");
}

TEST_F(IslandBatteryWidgetModelTest, TheMediumBlockCarriesTheGlyphOfTheState) {
    battery.computer.set(ComputerBattery{.percent = 100, .state = BatteryChargeState::charged});
    const QVariantMap block = widget.computer();
    EXPECT_EQ(block.value("value").toString(), "100%");
    EXPECT_EQ(block.value("tint").toInt(), static_cast<int>(BatteryTint::normal));
    EXPECT_EQ(block.value("badge").toString(), "powerplug.portrait.fill");
    EXPECT_EQ(block.value("state").toString(), "Fully Charged");
    EXPECT_EQ(block.value("remaining").toString(), "");
    EXPECT_EQ(block.value("heard").toString(), "100%, Fully Charged");
}

}  // namespace
}  // namespace korvane
