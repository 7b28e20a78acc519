#include "island/layout/buttons/island_record_menu.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "settings/window/island_settings_page.h"

namespace korvane {
namespace {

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

IslandSettingsLink islandRecordSettingsLink() {
    return {{SettingsPane::island, IslandSettingsPage::screenRecording},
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
