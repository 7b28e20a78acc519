#pragma once

// WallpaperService: the one wallpaper service: the collections, setting a picture or colour on
// some displays, shuffling, placement and undo of the last change. The wallpaper subsystem
// provides the implementation; callers take the service by reference, so tests use the sim in
// testing/.
//
// Main thread.

#include <optional>
#include <string>
#include <vector>

#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/wallpaper_collection.h"
#include "tools/wallpaper/wallpaper_item.h"

namespace korvane {

class WallpaperService {
public:
    virtual ~WallpaperService() = default;

    // Adds the picked folders (standardised, without duplicates) to the setting
    // `wallpaperFolders` and scans them; the first new folder's collection, or none.
    virtual std::optional<WallpaperCollection> addFolders(const std::vector<std::string>& urls) = 0;
    // Adds the picked picture files; the first new item, or none.
    virtual std::optional<WallpaperItem> addPictures(const std::vector<std::string>& urls) = 0;
    // The pictures of a collection; empty for a folder that is not among the collections.
    virtual std::vector<WallpaperItem> items(const WallpaperCollection& collection) = 0;
    virtual void setPlacement(WallpaperPlacement placement, WallpaperTarget target) = 0;
    // Puts a picture of the collection on the target; whether that succeeded.
    virtual bool shuffle(const WallpaperCollection& collection, WallpaperTarget target) = 0;
    // Puts back the wallpapers recorded before the last change.
    virtual void undo() = 0;
    // Sets the picture or colour on the target displays, recording the change for undo when
    // asked; whether at least one display was set.
    virtual bool use(const WallpaperItem& item, WallpaperTarget target, bool recordsUndo) = 0;
};

}  // namespace korvane
