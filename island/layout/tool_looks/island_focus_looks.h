#pragma once

// The Focus tool's looks as the Focus service's state draws them: the button (the moon on a clear
// circle while no Focus is on; the mode's symbol in black on the mode's fill while a known mode is
// on; the moon in black on white for a Focus of no known mode), its help and accessibility value;
// the menu's size for its number of modes, laid out in one row up to five modes and in two rows
// above; its header's name and each mode's entry. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "island/tools/focus_mode_colors.h"
#include "tools/focus_status.h"

namespace korvane {

enum class IslandFocusButtonFill { clear, mode, white };

struct IslandFocusButtonLook {
    std::string_view symbol = "moon.fill";
    IslandFocusButtonFill fill = IslandFocusButtonFill::clear;
    // The mode's fill while a known mode is on.
    IslandFill modeFill;
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandFocusButtonLook&) const = default;
};

IslandFocusButtonLook islandFocusButtonLook(const FocusStatus& state);

// The menu for `modes` entries: its size, and the width of one entry.
Size islandFocusMenuSize(int modes);
double islandFocusEntryWidth(int modes);
// How many entries stand in one row.
int islandFocusEntriesPerRow(int modes);

// The menu header's name of the Focus on, in the mode's tint (white for a Focus of no known
// mode); none while no Focus is on.
struct IslandFocusHeaderName {
    std::string name;
    platform::RgbColor tint;

    bool operator==(const IslandFocusHeaderName&) const = default;
};
std::optional<IslandFocusHeaderName> islandFocusHeaderName(const FocusStatus& state);

struct IslandFocusEntry {
    FocusMode mode = FocusMode::doNotDisturb;
    std::string title;
    std::string_view symbol;
    platform::RgbColor tint;
    IslandFill fill;
    // The Focus on is this mode.
    bool current = false;
    // The system has the mode but it is not set up; the entry stays selectable.
    bool notSetUp = false;
    std::string help;
    std::string accessibilityValue;

    bool operator==(const IslandFocusEntry&) const = default;
};

// One entry per mode the directory lists, in mode order.
std::vector<IslandFocusEntry> islandFocusEntries(const FocusStatus& state,
                                                 const FocusDirectory& directory);

}  // namespace korvane
