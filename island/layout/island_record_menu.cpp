#include "island/layout/island_record_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/localized.h"
#include "island/actions/island_settings_page.h"

namespace korvane {
namespace {

// The gap between the button and the pop-out.
constexpr double kPopOutGap = 8;
// How far the pop-out may reach beyond the area on the side away from the edge.
constexpr double kPopOutOverhang = 14;

std::string_view recordModeSymbol(ScreenRecordingMode mode) {
    switch (mode) {
        case ScreenRecordingMode::area:
            return "rectangle.dashed.badge.record";
        case ScreenRecordingMode::window:
            return "macwindow.badge.plus";
        case ScreenRecordingMode::screen:
            return "record.circle";
    }
    return "record.circle";
}

}  // namespace

IslandRecordPopOutPlacement placeIslandRecordPopOut(Rect anchor, Size area, Size popOut,
                                                    IslandEdge edge) {
    IslandRecordPopOutPlacement placement;
    placement.x = std::min(std::max(area.width - popOut.width, 0.0),
                           std::max(anchor.midX() - popOut.width / 2, 0.0));
    double natural = 0;
    if (edge == IslandEdge::top) {
        natural = anchor.maxY() + kPopOutGap;
        placement.y = std::min(std::max(natural, 0.0),
                               std::max(area.height + kPopOutOverhang - popOut.height, 0.0));
        placement.pointsUp = true;
    } else {
        natural = anchor.minY() - kPopOutGap - popOut.height;
        const double highest = area.height - popOut.height;
        placement.y = std::max(std::min(natural, highest), std::min(highest, -kPopOutOverhang));
        placement.pointsUp = false;
    }
    placement.pointerX = anchor.midX() - placement.x;
    placement.showsPointer = placement.y == natural;
    return placement;
}

IslandSettingsLink islandRecordSettingsLink() {
    return {{SettingsPane::island, std::string(rawValue(IslandSettingsPage::screenRecording))},
            localized("IslandRecordMenu", "Screen Recording Settings…")};
}

std::vector<IslandRecordModeTile> islandRecordModeTiles() {
    std::vector<IslandRecordModeTile> tiles;
    for (ScreenRecordingMode mode : allScreenRecordingModes)
        tiles.push_back({mode, recordModeSymbol(mode), screenRecordingModeTitle(mode),
                         screenRecordingModeHelpText(mode)});
    return tiles;
}

std::vector<IslandRecordingToggleLook> islandRecordingToggles() {
    using enum IslandRecordingOption;
    return {
        {microphone, localized("IslandRecordMenu", "Microphone"), "mic.fill", "mic.slash"},
        {systemAudio, localized("IslandRecordMenu", "System Audio"), "speaker.wave.2.fill",
         "speaker.slash"},
        {showsClicks, localized("IslandRecordMenu", "Show Clicks"), "cursorarrow.click",
         "cursorarrow"},
    };
}

std::string islandRecordingToggleHelp(std::string_view title, bool isOn) {
    return fmt::format(fmt::runtime(isOn ? localized("IslandRecordingToggle", "{}: On")
                                         : localized("IslandRecordingToggle", "{}: Off")),
                       title);
}

std::string islandRecordingToggleValue(bool isOn) {
    return isOn ? localized("IslandRecordingToggle", "On")
                : localized("IslandRecordingToggle", "Off");
}

}  // namespace korvane
