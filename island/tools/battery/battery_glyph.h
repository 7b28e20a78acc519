#pragma once

// How the island's battery views draw a charge: the glyph of the computer's battery (its fill
// bar's tint and the badge over it, from the reading) with the measures that follow from its
// width, the arc of an accessory's ring and the colour of an accessory level. Colours are named
// by role (BatteryInk); the views turn them into colours. Pure; any thread.

#include <optional>
#include <string>

#include "tools/battery/battery_accessory.h"

namespace korvane {

// The glyph's fill colour choice.
enum class BatteryTint { normal, charging, low, lowPower };

// The colours of the battery views: white, and the system green, red, yellow and orange.
enum class BatteryInk { white, green, red, yellow, orange };

struct BatteryGlyphState {
    BatteryTint tint = BatteryTint::normal;
    // A symbol laid over the glyph's body; none: no badge.
    std::optional<std::string> badge;

    bool operator==(const BatteryGlyphState&) const = default;
};

// The tint and badge of the computer's battery: Low Power Mode tints it yellow whatever the
// state; on battery it is red at 20 % or less; charging shows a bolt, on power a plug.
BatteryGlyphState batteryGlyphState(const ComputerBattery& battery);

// The fill bar's colour of a tint.
BatteryInk batteryTintInk(BatteryTint tint);

// The glyph's measures in points for a body `width` wide and a charge of `percent`: the body is
// 11/23 as high, stroke and gap width/23 (at least 1), inset 2/23 of it; the fill bar keeps a
// sliver as wide as the inset at 0 % and spans the body less two insets at 100 %. A percentage
// outside 0 to 100 is clamped and one that is not a number reads as 0; a width that is negative
// or not finite gives an empty glyph.
struct BatteryGlyphMeasures {
    double width = 0;
    double height = 0;
    double stroke = 0;
    double inset = 0;
    double outlineRadius = 0;
    double fillWidth = 0;
    double fillHeight = 0;
    double fillRadius = 0;
    double nubWidth = 0;
    double nubHeight = 0;
    double badgeSize = 0;
    // The body, the gap and the nub.
    double wholeWidth = 0;
};
BatteryGlyphMeasures batteryGlyphMeasures(double width, double percent);

// The share of a whole that a percentage fills, 0 to 1: clamped, and 0 for one that is not a
// number.
double batteryFillFraction(double percent);

// An accessory's ring: green while the level charges, else red at or below its low warning and
// white above.
BatteryInk batteryRingInk(const BatteryAccessory::Level& level);
// An accessory level's percentage: white while it charges or above its low warning, else red.
BatteryInk batteryLevelTextInk(const BatteryAccessory::Level& level);

}  // namespace korvane
