#pragma once

// IslandWallpaperActions: the callbacks through which every view of the Wallpaper page, and the
// wallpaper home widget, act; the island fills them over its wallpaper commands and settings
// links. A callback left empty is an action this desktop has no place for: its button is left
// out. Main thread.

#include <functional>
#include <string>

#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/catalogue/wallpaper_collection.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"

namespace korvane {

struct IslandWallpaperActions {
    std::function<void(const WallpaperItem&, const WallpaperTarget&)> use;
    std::function<void(const WallpaperCollection&, const WallpaperTarget&)> shuffle;
    std::function<void()> undo;
    std::function<void(WallpaperPlacement, const WallpaperTarget&)> setPlacement;
    std::function<void()> add;
    // A folder's file URL.
    std::function<void(const std::string&)> removeFolder;
    std::function<void(const std::string&)> openFolder;
    std::function<void()> openSystemSettings;
    // Whether the desktop's wallpaper settings can be opened now; none: they can whenever
    // openSystemSettings is given.
    std::function<bool()> hasSystemSettings;
    // The desktop's page of which programs may read which folders.
    std::function<void()> openPrivacySettings;
};

}  // namespace korvane
