#pragma once

// The Battery widget's faces. Small: the computer's battery (its charge in the colour of its
// state, a battery symbol by its level, the time left or the state under the title); without
// one the first accessory with a level (its name under the title, its symbol beside the icon);
// otherwise "No Devices" with a battery block, dimmed, in the value's place. Medium: the
// computer's block (charge, glyph, state, time left) beside the first three accessories, one row
// each; "No Devices" when nothing reads. Words in the interface language, numbers in `locale`.
// Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "island/home/widgets/island_widget_face.h"
#include "island/tools/battery/battery_glyph.h"
#include "tools/battery/battery_accessory.h"

namespace korvane {

IslandWidgetFace islandNoBatteryWidgetFace();

// The colour of the computer's charge: yellow in Low Power Mode, green while charging, red on
// battery at 20 % or less, white otherwise.
BatteryInk islandBatteryWidgetInk(const ComputerBattery& battery);
// The battery symbol of the computer's charge: a bolt while charging, else the nearest quarter.
std::string islandBatteryWidgetSymbol(const ComputerBattery& battery);

// The small face of a reading that has something to show.
struct IslandBatteryWidgetSmallFace {
    // The icon's symbol and colour; none: the kind's own.
    std::optional<std::string> symbol;
    std::optional<BatteryInk> ink;
    std::string value;
    BatteryInk valueInk = BatteryInk::white;
    std::string caption;
    std::string accessibilityValue;
    // A plain symbol at the icon row's end (the accessory's); empty: none.
    std::string accessorySymbol;

    bool operator==(const IslandBatteryWidgetSmallFace&) const = default;
};
// None: "No Devices" (no computer battery, and no first accessory with a level).
std::optional<IslandBatteryWidgetSmallFace> islandBatteryWidgetSmallFace(
    const std::optional<ComputerBattery>& computer,
    const std::vector<BatteryAccessory>& accessories, std::string_view locale);

// The medium face's computer block.
struct IslandBatteryWidgetComputerBlock {
    std::string value;
    BatteryInk ink = BatteryInk::white;
    BatteryGlyphState glyph;
    int percent = 0;
    std::string state;
    std::optional<std::string> remaining;
    // The value assistive tools read: the charge, ", " and the status line.
    std::string accessibilityValue;

    bool operator==(const IslandBatteryWidgetComputerBlock&) const = default;
};
// One accessory row of the medium face.
struct IslandBatteryWidgetAccessoryRow {
    std::string id;
    std::string symbol;
    std::string name;
    // The headline level's percentage, its colour and whether it charges; none: no level.
    std::optional<std::string> level;
    BatteryInk levelInk = BatteryInk::white;
    bool charging = false;
    std::string accessibilityValue;

    bool operator==(const IslandBatteryWidgetAccessoryRow&) const = default;
};
struct IslandBatteryWidgetMediumFace {
    std::optional<IslandBatteryWidgetComputerBlock> computer;
    // At most three.
    std::vector<IslandBatteryWidgetAccessoryRow> accessories;

    bool operator==(const IslandBatteryWidgetMediumFace&) const = default;
};
// None: "No Devices" (no battery at all).
std::optional<IslandBatteryWidgetMediumFace> islandBatteryWidgetMediumFace(
    const std::optional<ComputerBattery>& computer,
    const std::vector<BatteryAccessory>& accessories, std::string_view locale);

}  // namespace korvane
