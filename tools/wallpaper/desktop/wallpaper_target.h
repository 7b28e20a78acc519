#pragma once

// WallpaperTarget: the displays an action is for, one display or all of them, and how a target
// is resolved against the connected displays. Every action that takes a target (applying,
// shuffling, changing the placement) resolves it with `displaysCovered`: a target naming a display
// that is no longer connected, and any target while fewer than two displays are connected, act on
// every display. Plain values, pure functions, any thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/wallpaper/desktop/wallpaper_display.h"

namespace korvane {

struct WallpaperTarget {
    std::optional<std::uint32_t> displayID;  // none: all displays

    static WallpaperTarget all() { return {}; }
    static WallpaperTarget display(std::uint32_t id) { return {id}; }
    bool operator==(const WallpaperTarget&) const = default;
};

// The one display the target picks among `displays`: none for `all`, while fewer than two are
// connected, or when none of them has its id.
std::optional<std::uint32_t> targetDisplayID(const WallpaperTarget& target,
                                             const std::vector<WallpaperDisplay>& displays);
// With no id, every display; with one, those of `displays` (in order) that have it.
std::vector<WallpaperDisplay> selectDisplays(const std::vector<WallpaperDisplay>& displays,
                                             std::optional<std::uint32_t> displayID);
// Both steps: the displays an action for `target` acts on.
std::vector<WallpaperDisplay> displaysCovered(const WallpaperTarget& target,
                                              const std::vector<WallpaperDisplay>& displays);

}  // namespace korvane
