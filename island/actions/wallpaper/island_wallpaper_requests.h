#pragma once

// IslandWallpaperRequests: what the Wallpaper page asks: use a picture, shuffle a collection, undo,
// set the placement, add pictures and folders, forget a folder and show one in the file manager. IslandWallpaperCommands carries
// them out; the views reach it through IslandActions::wallpaper(). Main thread only.

#include <string>

#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/catalogue/wallpaper_collection.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"

namespace korvane {

class IslandWallpaperRequests {
public:
    virtual ~IslandWallpaperRequests() = default;

    virtual void use(const WallpaperItem& item, const WallpaperTarget& target) = 0;
    virtual void shuffle(const WallpaperCollection& collection, const WallpaperTarget& target) = 0;
    virtual void undo() = 0;
    virtual void setPlacement(WallpaperPlacement placement, const WallpaperTarget& target) = 0;
    virtual void add() = 0;
    virtual void removeFolder(const std::string& folderUrl) = 0;
    // Shows the folder (a file URL) in the file manager.
    virtual void openFolder(const std::string& folderUrl) = 0;
};

}  // namespace korvane
