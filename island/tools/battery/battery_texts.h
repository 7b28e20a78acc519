#pragma once

// The texts of a battery reading as the island's battery views show them: the charge state, the
// time to empty or to full, both in one status line, each accessory level ("Left 80%, Charging")
// and all of an accessory's levels, and a power in watts. The words are looked up in the
// interface language; numbers and durations are written in `locale` (an ICU locale id, "en_US").
// Pure, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "tools/battery/battery_accessory.h"

namespace korvane {

// "On Battery", "Charging", "Fully Charged" or "Not Charging".
std::string batteryStateText(const ComputerBattery& battery);
// "2 hr, 5 min left" or "... until full", "Calculating…" without an estimate; none while charged
// or not charging.
std::optional<std::string> batteryRemainingText(const ComputerBattery& battery,
                                                std::string_view locale);
// The state, with ", " and the remaining time when there is one.
std::string batteryStatusLine(const ComputerBattery& battery, std::string_view locale);

// "Left", "Right" or "Case"; none for the whole device or both buds.
std::optional<std::string> batteryPartLabel(BatteryAccessory::Part part);
// The part's label and the percentage, with ", Charging" while charging.
std::string batteryLevelText(const BatteryAccessory::Level& level, std::string_view locale);
// Every level's text, joined by "; ".
std::string batteryLevelsText(const BatteryAccessory& accessory, std::string_view locale);

// Watts with exactly `fractionLength` fraction digits and the abbreviated unit ("12.3 W").
std::string formatWatts(double watts, int fractionLength, std::string_view locale);

}  // namespace korvane
