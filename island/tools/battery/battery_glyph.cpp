#include "island/tools/battery/battery_glyph.h"

#include <algorithm>
#include <cmath>

namespace korvane {

BatteryGlyphState batteryGlyphState(const ComputerBattery& battery) {
    BatteryGlyphState state;
    switch (battery.state) {
        case BatteryChargeState::discharging:
            state.tint = battery.percent <= 20 ? BatteryTint::low : BatteryTint::normal;
            break;
        case BatteryChargeState::charging:
            state.tint = BatteryTint::charging;
            state.badge = "bolt.fill";
            break;
        case BatteryChargeState::charged:
        case BatteryChargeState::notCharging:
            state.badge = "powerplug.portrait.fill";
            break;
    }
    if (battery.isLowPowerMode)
        state.tint = BatteryTint::lowPower;
    return state;
}

BatteryInk batteryTintInk(BatteryTint tint) {
    switch (tint) {
        case BatteryTint::normal:
            return BatteryInk::white;
        case BatteryTint::charging:
            return BatteryInk::green;
        case BatteryTint::low:
            return BatteryInk::red;
        case BatteryTint::lowPower:
            return BatteryInk::yellow;
    }
    return BatteryInk::white;
}

double batteryFillFraction(double percent) {
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0) / 100.0;
}

BatteryGlyphMeasures batteryGlyphMeasures(double width, double percent) {
    BatteryGlyphMeasures m;
    if (!std::isfinite(width) || width <= 0)
        return m;
    m.width = width;
    m.height = width * 11 / 23;
    m.stroke = std::max(width / 23, 1.0);
    m.inset = width * 2 / 23;
    m.outlineRadius = 0.32 * m.height;
    m.fillWidth = std::max(m.inset, (width - 2 * m.inset) * batteryFillFraction(percent));
    m.fillHeight = m.height - 2 * m.inset;
    m.fillRadius = 0.14 * m.height;
    m.nubWidth = width * 1.5 / 23;
    m.nubHeight = m.height * 4 / 11;
    m.badgeSize = 0.73 * m.height;
    m.wholeWidth = width + m.stroke + m.nubWidth;
    return m;
}

BatteryInk batteryRingInk(const BatteryAccessory::Level& level) {
    if (level.isCharging)
        return BatteryInk::green;
    return level.percent <= level.lowWarning ? BatteryInk::red : BatteryInk::white;
}

BatteryInk batteryLevelTextInk(const BatteryAccessory::Level& level) {
    return level.isCharging || level.percent > level.lowWarning ? BatteryInk::white
                                                                : BatteryInk::red;
}

}  // namespace korvane
