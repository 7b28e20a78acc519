#pragma once

// HUDStyle: the kind of dictation under way, which the dictation surfaces show by their accent
// colour (tint()) and the island by its message tint. A plain value.

#include <optional>
#include <string>

#include "island/island_notice_tint.h"

namespace korvane {

// An sRGB colour, each channel 0 ... 1, fully opaque.
struct HudColor {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const HudColor&) const = default;
};

struct HUDStyle {
    bool translating = false;
    std::optional<std::string> label;
    std::optional<std::string> sourceLabel;
    bool cleanup = false;
    bool editing = false;
    bool reminding = false;

    bool operator==(const HUDStyle&) const = default;

    // The accent colour; the first flag that is set decides, in the order editing, reminding,
    // translating, cleanup; white for a plain dictation.
    HudColor tint() const;
    // The tint of a message shown for this style, in the same order; failure for a plain one.
    IslandNoticeTint messageTint() const;
};

}  // namespace korvane
