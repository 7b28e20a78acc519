#pragma once

// What the island's Wallpaper page shows of the wallpaper service and the settings, worked out
// afresh at every change: the collection shown (the stored one while it is listed, else the
// system's pictures, the stored text left as it is), one entry per offered collection for the
// picker, the note that stands in for the pictures of a folder that is gone, unreadable or empty,
// whether the last change can be put back, and which pictures the aimed-at displays show now.
// Pure functions over the service's published state; main thread, like the service.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "settings/tools/wallpaper_placement.h"
#include "tools/wallpaper/wallpaper_change.h"
#include "tools/wallpaper/catalogue/wallpaper_collection.h"
#include "tools/wallpaper/desktop/wallpaper_display.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"

namespace korvane {

class WallpaperService;

// One collection as the picker shows it: `warning` marks a folder the program may not read or
// that is gone.
struct IslandWallpaperCollectionInfo {
    WallpaperCollection collection;
    std::string title;
    int count = 0;
    bool warning = false;

    std::string id() const { return collection.identifier(); }
    bool operator==(const IslandWallpaperCollectionInfo&) const = default;
};

// Why a chosen folder shows no pictures; each carries the folder's URL.
struct IslandWallpaperFolderNote {
    enum class Kind { missing, denied, empty };

    Kind kind = Kind::missing;
    std::string url;

    bool operator==(const IslandWallpaperFolderNote&) const = default;
};

// The collection `stored` names while the service offers it; else the system's pictures.
WallpaperCollection islandWallpaperSelected(const WallpaperService& service,
                                            const std::string& stored);
std::vector<IslandWallpaperCollectionInfo> islandWallpaperCollectionInfos(
    const WallpaperService& service);
// None for a collection that is no known folder, and for a readable folder with pictures.
std::optional<IslandWallpaperFolderNote> islandWallpaperFolderNote(
    const WallpaperService& service, const WallpaperCollection& collection);
// Some display the change touched can be put back.
bool islandWallpaperCanUndo(const std::optional<WallpaperChange>& change);

// The symbol of a placement, the same on the placement button and in its menu.
const char* islandWallpaperPlacementSymbol(WallpaperPlacement placement);

// The standardised paths of the pictures the target's displays show (displays without one left
// out), against which tiles are marked current.
class IslandWallpaperCurrentPictures {
public:
    IslandWallpaperCurrentPictures(const WallpaperTarget& resolved,
                                   const std::vector<WallpaperDisplay>& displays);
    bool contains(const WallpaperItem& item) const;
    bool empty() const { return paths_.empty(); }

private:
    std::unordered_set<std::string> paths_;
};

}  // namespace korvane
