#pragma once

// WallpaperDisplay and WallpaperFill: one connected display as the wallpaper tools see it, with
// the picture it shows now, how that picture is placed and the colour around it. Plain values,
// any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/desktop_pictures.h"
#include "settings/tools/wallpaper_placement.h"

namespace korvane {

// The colour the desktop paints around a picture that does not cover the screen (red, green, blue
// and alpha, each from 0 to 1): the desktop's own fill colour.
using WallpaperFill = platform::DesktopPictureColor;

struct WallpaperDisplay {
    // The display's id: its RandR output's XID.
    std::uint32_t id = 0;
    std::string name;
    // Its size in pixels.
    double width = 0;
    double height = 0;
    // The URL of the picture it shows now; none when the desktop reports none.
    std::optional<std::string> current;
    WallpaperPlacement placement = WallpaperPlacement::fill;
    std::optional<WallpaperFill> fill;
    // What the desktop keeps behind that picture, where it keeps more than the picture, its
    // placement and fill (GNOME's light and dark pictures and its own style); none otherwise,
    // and none while a picture just set is shown in place of what the desktop reports.
    std::optional<platform::DesktopPictureKeys> desktopKeys;

    bool operator==(const WallpaperDisplay&) const = default;
};

}  // namespace korvane
