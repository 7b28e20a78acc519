#include "island/tools/battery/battery_glyph.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

ComputerBattery glyphReading(int percent, BatteryChargeState state, bool lowPower = false) {
    return ComputerBattery{.percent = percent, .state = state, .isLowPowerMode = lowPower};
}

TEST(BatteryGlyphTest, TheReadingGivesTheTintAndBadge) {
    using S = BatteryChargeState;
    const struct {
        ComputerBattery reading;
        BatteryTint tint;
        std::optional<std::string> badge;
    } cases[] = {
        {glyphReading(20, S::discharging), BatteryTint::low, std::nullopt},
        {glyphReading(21, S::discharging), BatteryTint::normal, std::nullopt},
        {glyphReading(5, S::charging), BatteryTint::charging, "bolt.fill"},
        {glyphReading(100, S::charged), BatteryTint::normal, "powerplug.portrait.fill"},
        {glyphReading(10, S::notCharging), BatteryTint::normal, "powerplug.portrait.fill"},
        // Low Power Mode tints every state yellow and keeps the state's badge.
        {glyphReading(50, S::charging, true), BatteryTint::lowPower, "bolt.fill"},
        {glyphReading(10, S::discharging, true), BatteryTint::lowPower, std::nullopt},
        {glyphReading(90, S::charged, true), BatteryTint::lowPower, "powerplug.portrait.fill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading.percent);
        const BatteryGlyphState state = batteryGlyphState(c.reading);
        EXPECT_EQ(state.tint, c.tint);
        EXPECT_EQ(state.badge, c.badge);
    }
    EXPECT_EQ(batteryTintInk(BatteryTint::lowPower), BatteryInk::yellow);
    EXPECT_EQ(batteryTintInk(BatteryTint::low), BatteryInk::red);
    EXPECT_EQ(batteryTintInk(BatteryTint::charging), BatteryInk::green);
    EXPECT_EQ(batteryTintInk(BatteryTint::normal), BatteryInk::white);
}

TEST(BatteryGlyphTest, MeasuresFollowFromTheWidth) {
    // The band button's glyph.
    const BatteryGlyphMeasures band = batteryGlyphMeasures(23, 100);
    EXPECT_DOUBLE_EQ(band.height, 11);
    EXPECT_DOUBLE_EQ(band.stroke, 1);
    EXPECT_DOUBLE_EQ(band.inset, 2);
    EXPECT_DOUBLE_EQ(band.fillWidth, 19);
    EXPECT_DOUBLE_EQ(band.fillHeight, 7);
    EXPECT_DOUBLE_EQ(band.nubWidth, 1.5);
    EXPECT_DOUBLE_EQ(band.nubHeight, 4);
    EXPECT_NEAR(band.badgeSize, 8.03, 1e-9);
    EXPECT_DOUBLE_EQ(band.wholeWidth, 25.5);
    // The computer card's glyph.
    const BatteryGlyphMeasures card = batteryGlyphMeasures(42, 100);
    EXPECT_NEAR(card.height, 20.09, 0.005);
    EXPECT_NEAR(card.stroke, 1.83, 0.005);
    EXPECT_NEAR(card.inset, 3.65, 0.005);
    EXPECT_NEAR(card.fillWidth, 34.7, 0.005);
    EXPECT_NEAR(card.fillHeight, 12.78, 0.005);
    EXPECT_NEAR(card.nubWidth, 2.74, 0.005);
    EXPECT_NEAR(card.nubHeight, 7.30, 0.005);
    EXPECT_NEAR(card.badgeSize, 14.66, 0.005);
    EXPECT_NEAR(card.wholeWidth, 46.57, 0.005);
}

// The fill bar keeps a sliver at 0 % and never leaves the body, whatever the percentage says.
TEST(BatteryGlyphTest, TheFillBarStaysInsideTheBody) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double percent;
        double fill;
    } cases[] = {{0, 2}, {50, 9.5}, {100, 19}, {250, 19}, {-40, 2}, {nan, 2}, {inf, 19}, {-inf, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_DOUBLE_EQ(batteryGlyphMeasures(23, c.percent).fillWidth, c.fill);
    }
    EXPECT_DOUBLE_EQ(batteryFillFraction(140), 1);
    EXPECT_DOUBLE_EQ(batteryFillFraction(-1), 0);
    EXPECT_DOUBLE_EQ(batteryFillFraction(nan), 0);
    EXPECT_DOUBLE_EQ(batteryFillFraction(75), 0.75);
    for (double width : {-23.0, 0.0, nan, inf}) {
        const BatteryGlyphMeasures empty = batteryGlyphMeasures(width, 50);
        EXPECT_EQ(empty.wholeWidth, 0) << width;
        EXPECT_EQ(empty.fillWidth, 0) << width;
    }
}

TEST(BatteryGlyphTest, AnAccessoryLevelIsRedAtItsWarningAndGreenWhileCharging) {
    using Level = BatteryAccessory::Level;
    const struct {
        Level level;
        BatteryInk ring;
        BatteryInk text;
    } cases[] = {
        {Level{.percent = 10, .lowWarning = 10}, BatteryInk::red, BatteryInk::red},
        {Level{.percent = 11, .lowWarning = 10}, BatteryInk::white, BatteryInk::white},
        {Level{.percent = 10, .isCharging = true, .lowWarning = 10}, BatteryInk::green,
         BatteryInk::white},
        {Level{.percent = 75, .lowWarning = 10}, BatteryInk::white, BatteryInk::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.percent);
        EXPECT_EQ(batteryRingInk(c.level), c.ring);
        EXPECT_EQ(batteryLevelTextInk(c.level), c.text);
    }
}

}  // namespace
}  // namespace korvane
