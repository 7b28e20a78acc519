#pragma once

// WallpaperChange: the last change of the wallpaper, kept so that it can be undone: what was put
// on the displays, with which placement, when, and for each display that was changed what it
// showed before. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/desktop/wallpaper_display.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"

namespace korvane {

struct WallpaperChange {
    // One display before the change.
    struct Previous {
        std::uint32_t displayID = 0;
        // The picture it showed (none when the desktop reported none).
        std::optional<std::string> url;
        WallpaperPlacement placement = WallpaperPlacement::fill;
        std::optional<WallpaperFill> fill;
        // What the desktop kept behind it (GNOME's light and dark pictures and its style), which
        // undo puts back in place of the picture alone; none where it keeps nothing more.
        std::optional<platform::DesktopPictureKeys> desktopKeys;
        // Only a file that existed when the change was made and that the system does not manage
        // itself can be put back; undo passes over the others.
        bool restorable = false;

        bool operator==(const Previous&) const = default;
    };

    WallpaperItem item;
    WallpaperPlacement placement = WallpaperPlacement::fill;
    // One entry per display that was changed, in the order they were changed.
    std::vector<Previous> previous;
    WallTime at{};

    bool operator==(const WallpaperChange&) const = default;
};

}  // namespace korvane
