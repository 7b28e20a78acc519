#include "island/home/widgets/system/island_battery_widget_face.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using WidgetState = BatteryChargeState;
using WidgetLevel = BatteryAccessory::Level;

ComputerBattery widgetReading(int percent, WidgetState state, bool lowPower = false) {
    return ComputerBattery{.percent = percent, .state = state, .isLowPowerMode = lowPower};
}

BatteryAccessory widgetAccessory(std::string name, std::vector<WidgetLevel> levels,
                                 BatteryAccessory::Kind kind = BatteryAccessory::Kind::mouse) {
    return BatteryAccessory{
        .id = "id-" + name, .name = name, .kind = kind, .levels = std::move(levels)};
}

TEST(IslandBatteryWidgetFaceTest, TheComputersChargeHasTheColourAndSymbolOfItsState) {
    using S = WidgetState;
    const struct {
        ComputerBattery reading;
        BatteryInk ink;
        const char* symbol;
    } cases[] = {
        {widgetReading(12, S::discharging), BatteryInk::red, "battery.0percent"},
        {widgetReading(13, S::discharging), BatteryInk::red, "battery.25percent"},
        {widgetReading(20, S::discharging), BatteryInk::red, "battery.25percent"},
        {widgetReading(21, S::discharging), BatteryInk::white, "battery.25percent"},
        {widgetReading(37, S::discharging), BatteryInk::white, "battery.25percent"},
        {widgetReading(38, S::discharging), BatteryInk::white, "battery.50percent"},
        {widgetReading(62, S::discharging), BatteryInk::white, "battery.50percent"},
        {widgetReading(63, S::discharging), BatteryInk::white, "battery.75percent"},
        {widgetReading(87, S::discharging), BatteryInk::white, "battery.75percent"},
        {widgetReading(88, S::discharging), BatteryInk::white, "battery.100percent"},
        {widgetReading(5, S::charging), BatteryInk::green, "battery.100percent.bolt"},
        {widgetReading(100, S::charged), BatteryInk::white, "battery.100percent"},
        {widgetReading(10, S::notCharging), BatteryInk::white, "battery.0percent"},
        {widgetReading(50, S::charging, true), BatteryInk::yellow, "battery.100percent.bolt"},
        {widgetReading(10, S::discharging, true), BatteryInk::yellow, "battery.0percent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading.percent);
        EXPECT_EQ(islandBatteryWidgetInk(c.reading), c.ink);
        EXPECT_EQ(islandBatteryWidgetSymbol(c.reading), c.symbol);
    }
}

TEST(IslandBatteryWidgetFaceTest, TheSmallFaceShowsTheComputerElseTheFirstAccessory) {
    ComputerBattery charged = widgetReading(100, WidgetState::charged);
    const std::vector<BatteryAccessory> two = {
        widgetAccessory("Mouse", {{.percent = 10, .lowWarning = 10}}),
        widgetAccessory("Keyboard", {{.percent = 60}}, BatteryAccessory::Kind::keyboard)};

    const auto computer = islandBatteryWidgetSmallFace(charged, two, "en_US");
    ASSERT_TRUE(computer);
    EXPECT_EQ(computer->symbol, "battery.100percent");
    EXPECT_EQ(computer->value, "100%");
    EXPECT_EQ(computer->valueInk, BatteryInk::white);
    // Without a time the caption falls back to the state.
    EXPECT_EQ(computer->caption, "Fully Charged");
    EXPECT_EQ(computer->accessorySymbol, "");

    ComputerBattery draining = widgetReading(45, WidgetState::discharging);
    draining.minutesRemaining = 130;
    const auto timed = islandBatteryWidgetSmallFace(draining, {}, "en_US");
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->caption, "2 hr, 10 min left");
    EXPECT_EQ(timed->accessibilityValue, "On Battery, 2 hr, 10 min left");

    const auto mouse = islandBatteryWidgetSmallFace(std::nullopt, two, "en_US");
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->symbol, std::nullopt) << "the kind's own icon";
    EXPECT_EQ(mouse->value, "10%");
    EXPECT_EQ(mouse->valueInk, BatteryInk::red) << "at its low warning";
    EXPECT_EQ(mouse->caption, "Mouse");
    EXPECT_EQ(mouse->accessorySymbol, "computermouse.fill");
    EXPECT_EQ(mouse->accessibilityValue, "10%");

    // A first accessory without a level has nothing to show, whatever comes after it.
    const std::vector<BatteryAccessory> silentFirst = {widgetAccessory("Pen", {}), two[0]};
    EXPECT_EQ(islandBatteryWidgetSmallFace(std::nullopt, silentFirst, "en_US"), std::nullopt);
    EXPECT_EQ(islandBatteryWidgetSmallFace(std::nullopt, {}, "en_US"), std::nullopt);
}

TEST(IslandBatteryWidgetFaceTest, TheMediumFaceListsTheFirstThreeAccessories) {
    std::vector<BatteryAccessory> five;
    for (const char* name : {"A", "B", "C", "D", "E"})
        five.push_back(widgetAccessory(name, {{.percent = 50}}));
    five[1].levels = {};
    five[2].levels = {{.percent = 30, .isCharging = true, .lowWarning = 40}};
    ComputerBattery charging = widgetReading(64, WidgetState::charging);
    charging.minutesRemaining = 40;

    const auto face = islandBatteryWidgetMediumFace(charging, five, "en_US");
    ASSERT_TRUE(face);
    ASSERT_TRUE(face->computer);
    EXPECT_EQ(face->computer->glyph.tint, BatteryTint::charging);
    EXPECT_EQ(face->computer->glyph.badge, "bolt.fill");
    EXPECT_EQ(face->computer->ink, BatteryInk::green);
    EXPECT_EQ(face->computer->state, "Charging");
    EXPECT_EQ(face->computer->remaining, "40 min until full");
    EXPECT_EQ(face->computer->accessibilityValue, "64%, Charging, 40 min until full");
    ASSERT_EQ(face->accessories.size(), 3u);
    EXPECT_EQ(face->accessories[0].level, "50%");
    EXPECT_EQ(face->accessories[1].level, std::nullopt) << "a row without a level";
    EXPECT_EQ(face->accessories[1].name, "B");
    EXPECT_EQ(face->accessories[2].levelInk, BatteryInk::white) << "charging, below its warning";
    EXPECT_TRUE(face->accessories[2].charging);

    // Without the computer's battery: the accessories alone; with nothing: no face.
    const auto accessoriesOnly = islandBatteryWidgetMediumFace(std::nullopt, five, "en_US");
    ASSERT_TRUE(accessoriesOnly);
    EXPECT_FALSE(accessoriesOnly->computer);
    EXPECT_EQ(islandBatteryWidgetMediumFace(std::nullopt, {}, "en_US"), std::nullopt);
}

}  // namespace
}  // namespace korvane
