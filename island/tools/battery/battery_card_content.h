#pragma once

// What the island's battery views write about the computer's battery: the Battery page's
// computer card (the tag in its header, its three figures) and the band button's help text and
// the value assistive tools read. Words are looked up in the interface language; numbers are
// written in `locale` (an ICU locale id, "en_US"). Pure, any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "island/tools/battery/battery_glyph.h"
#include "tools/battery/computer_battery.h"

namespace korvane {

// A small coloured capsule in the card's header.
struct BatteryTag {
    std::string text;
    std::optional<std::string> symbol;
    BatteryInk tint = BatteryInk::white;

    bool operator==(const BatteryTag&) const = default;
};

// One figure of the card: the value (none: not known, shown as a dash), the total it is out of
// (shown only with a value) and the caption under it.
struct BatteryStat {
    std::optional<std::string> value;
    std::optional<std::string> total;
    std::string label;

    bool operator==(const BatteryStat&) const = default;
};

// "Service Recommended" in orange when the battery needs service, else "Low Power Mode" in
// yellow in Low Power Mode; else none.
std::optional<BatteryTag> batteryCardTag(const ComputerBattery& battery);

// The maximum capacity, the cycle count out of the design count, and the power adapter (on
// power) or the power drawn (on battery).
std::array<BatteryStat, 3> batteryCardStats(const ComputerBattery& battery,
                                            std::string_view locale);

// The percentage, ", " and the status line: what the battery's level row and the band button
// are read out as.
std::string batteryReadingText(const ComputerBattery& battery, std::string_view locale);

// The band button's tooltip: "Battery" without the computer's battery; the status line while the
// button shows its percentage; else the percentage and the status line.
std::string batteryButtonHelp(const std::optional<ComputerBattery>& battery, bool showsReading,
                              std::string_view locale);

}  // namespace korvane
