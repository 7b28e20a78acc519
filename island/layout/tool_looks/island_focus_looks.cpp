#include "island/layout/tool_looks/island_focus_looks.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localized.h"

namespace korvane {
namespace {

// Entries are this high, with this much room between them and this much padding around the grid
// and its header.
constexpr double kFocusEntryHeight = 46;
constexpr double kFocusEntryGap = 6;
constexpr double kFocusEntryMinWidth = 110;
constexpr double kFocusMenuMinWidth = 300;
constexpr double kFocusMenuSidePadding = 24;
constexpr double kFocusMenuChrome = 48;

int focusMenuColumns(int modes) {
    if (modes > 5)
        return (modes + 1) / 2;
    return modes > 0 ? modes : 1;
}

}  // namespace

IslandFocusButtonLook islandFocusButtonLook(const FocusStatus& state) {
    IslandFocusButtonLook look;
    if (!state.isOn()) {
        look.help = localized("IslandFocusButton", "Do Not Disturb — hold to choose a Focus");
        look.accessibilityValue = localized("IslandFocusButton", "Off");
        return look;
    }
    if (state.mode) {
        look.symbol = focusModeSymbolName(*state.mode);
        look.fill = IslandFocusButtonFill::mode;
        look.modeFill = focusModeGradient(*state.mode);
    } else {
        look.fill = IslandFocusButtonFill::white;
    }
    look.help =
        fmt::format(fmt::runtime(localized("IslandFocusButton", "{} is on — click to turn it off")),
                    state.name);
    look.accessibilityValue = state.name;
    return look;
}

Size islandFocusMenuSize(int modes) {
    const int columns = focusMenuColumns(modes);
    const int rows = modes > 5 ? 2 : 1;
    const double width = std::max(
        columns * kFocusEntryMinWidth + (columns - 1) * kFocusEntryGap + kFocusMenuSidePadding,
        kFocusMenuMinWidth);
    const double height = rows * kFocusEntryHeight + (rows - 1) * kFocusEntryGap + kFocusMenuChrome;
    return {width, height};
}

int islandFocusEntriesPerRow(int modes) {
    if (modes < 6)
        return modes < 2 ? 1 : modes;
    return (modes + 1) / 2;
}

double islandFocusEntryWidth(int modes) {
    const int perRow = islandFocusEntriesPerRow(modes);
    return (islandFocusMenuSize(modes).width - kFocusMenuSidePadding -
            (perRow - 1) * kFocusEntryGap) /
           perRow;
}

std::optional<IslandFocusHeaderName> islandFocusHeaderName(const FocusStatus& state) {
    if (!state.isOn())
        return std::nullopt;
    return IslandFocusHeaderName{
        state.name, state.mode ? focusModeTint(*state.mode) : platform::RgbColor{1, 1, 1}};
}

std::vector<IslandFocusEntry> islandFocusEntries(const FocusStatus& state,
                                                 const FocusDirectory& directory) {
    std::vector<IslandFocusEntry> entries;
    for (FocusMode mode : directory.availableModes()) {
        IslandFocusEntry entry{.mode = mode,
                               .title = focusModeTitle(mode),
                               .symbol = focusModeSymbolName(mode),
                               .tint = focusModeTint(mode),
                               .fill = focusModeGradient(mode),
                               .current = state.isOn() && state.mode == mode,
                               .notSetUp = directory.of(mode) == FocusAvailability::notSetUp};
        if (entry.notSetUp)
            entry.help = fmt::format(
                fmt::runtime(localized("IslandFocusMenu", "Set up {} in system settings")),
                entry.title);
        else if (entry.current)
            entry.help =
                fmt::format(fmt::runtime(localized("IslandFocusMenu", "Turn off {}")), entry.title);
        else
            entry.help = entry.title;
        entry.accessibilityValue = entry.notSetUp  ? localized("IslandFocusMenu", "Not Set Up")
                                   : entry.current ? localized("IslandFocusMenu", "On")
                                                   : localized("IslandFocusMenu", "Off");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace korvane
