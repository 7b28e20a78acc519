#pragma once

// ColorPickerPreferences: what the colour picker needs from the settings for one pick, built by
// AppSettings::colorPickerPreferences(). A plain value, safe to copy between threads.

#include "settings/capture/color_format.h"

namespace korvane {

struct ColorPickerPreferences {
    ColorFormat format = ColorFormat::hex;
    bool copiesOnPick = true;
    bool lowercaseHex = false;

    bool operator==(const ColorPickerPreferences&) const = default;
};

}  // namespace korvane
