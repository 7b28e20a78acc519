#pragma once

// The record button's pop-outs: the sizes of the record menu (370 x 152) and of the recording
// card (376 x 148), which placeIslandPopOut (island_pop_out.h) places beside the button. Also the
// record menu's content: its settings link, one tile per
// recording mode and the three option toggles with their texts. Plain functions, any thread.

#include <string>
#include <string_view>
#include <vector>

#include "capture/recording/screen_recording_values.h"
#include "core/geometry.h"
#include "island/actions/settings/island_settings_link.h"
#include "island/presentation/island_edge.h"

namespace korvane {

inline constexpr Size kIslandRecordMenuSize{370, 152};
inline constexpr Size kIslandRecordingCardSize{376, 148};

// "Screen Recording Settings…": the island pane's screen recording page.
IslandSettingsLink islandRecordSettingsLink();

struct IslandRecordModeTile {
    ScreenRecordingMode mode = ScreenRecordingMode::area;
    std::string_view symbol;
    std::string title;
    // Its tooltip and accessibility label.
    std::string help;

    bool operator==(const IslandRecordModeTile&) const = default;
};

// Area, window, screen.
std::vector<IslandRecordModeTile> islandRecordModeTiles();

// The three options the record menu changes at once.
enum class IslandRecordingOption { microphone, systemAudio, showsClicks };

struct IslandRecordingToggleLook {
    IslandRecordingOption option = IslandRecordingOption::microphone;
    std::string title;
    // The symbol shown while on, and while off.
    std::string_view on;
    std::string_view off;

    bool operator==(const IslandRecordingToggleLook&) const = default;
};

// Microphone, system audio, show clicks.
std::vector<IslandRecordingToggleLook> islandRecordingToggles();

// The toggle's tooltip: "Microphone: On", "System Audio: Off".
std::string islandRecordingToggleHelp(std::string_view title, bool isOn);
// Its accessibility value: "On" or "Off".
std::string islandRecordingToggleValue(bool isOn);

}  // namespace korvane
