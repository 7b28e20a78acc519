#pragma once

// DisplayEntry: one display as the display service publishes it: its identity, place on the
// desktop, whether it mirrors another, how its brightness is set and the level it has; with the
// order displays are listed in and the texts of their rows. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/island_display_alert.h"

namespace korvane {

// How a display's brightness is set: its own backlight, DDC/CI to the monitor, or a shade laid
// over it.
enum class DisplayBrightnessControl { native, ddc, dimming };

// A rectangle in the desktop's coordinates: pixels from its top-left corner, y down.
struct DisplayFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const DisplayFrame&) const = default;
};

struct DisplayEntry {
    std::uint32_t id = 0;
    std::string uuid;  // stable across runs and reconnections
    std::string name;
    DisplayKind kind = DisplayKind::external;
    bool isMain = false;
    DisplayFrame frame;
    std::optional<std::uint32_t> mirrors;  // the display this one shows the picture of
    bool isOn = true;
    std::optional<DisplayBrightnessControl> control;  // none: cannot be set now
    std::optional<double> brightness;                 // 0 to 1; none when unknown

    bool operator==(const DisplayEntry&) const = default;

    // Left to right, then top to bottom; each display followed by those that mirror it, by id.
    static bool sortsBefore(const DisplayEntry& a, const DisplayEntry& b,
                            const std::vector<DisplayEntry>& all);
    // The texts under the display's name: "Off"; its size; or, for the main display, "Main
    // display · <size>" and "Main display".
    std::vector<std::string> subtitles() const;
};

// "1512 × 982": each length rounded, halves away from zero.
std::string displaySizeText(double width, double height);

// The opacity of the shade that dims a display to `level`: (1 - level²) × 0.85; none at 1 and
// above.
std::optional<double> shadeOpacity(double level);

}  // namespace korvane
