#include "island/wallpaper/island_wallpaper_page_inputs.h"

#include <algorithm>

#include "tools/wallpaper/wallpaper_service.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

WallpaperCollection islandWallpaperSelected(const WallpaperService& service,
                                            const std::string& stored) {
    const auto parsed = WallpaperCollection::fromIdentifier(stored);
    if (!parsed)
        return WallpaperCollection::pictures();
    if (parsed->kind == WallpaperCollection::Kind::pictures ||
        parsed->kind == WallpaperCollection::Kind::colors)
        return *parsed;
    const auto offered = service.collections();
    if (std::find(offered.begin(), offered.end(), *parsed) != offered.end())
        return *parsed;
    return WallpaperCollection::pictures();
}

std::vector<IslandWallpaperCollectionInfo> islandWallpaperCollectionInfos(
    const WallpaperService& service) {
    std::vector<IslandWallpaperCollectionInfo> infos;
    for (const WallpaperCollection& collection : service.collections()) {
        IslandWallpaperCollectionInfo info{collection, service.title(collection)};
        if (collection.kind == WallpaperCollection::Kind::folder) {
            // The folder's own entry, without copying its pictures.
            for (const WallpaperFolder& folder : service.folders.get()) {
                if (folder.path() != collection.folder)
                    continue;
                info.count = static_cast<int>(folder.items.size());
                info.warning = folder.access == WallpaperFolder::Access::denied ||
                               folder.access == WallpaperFolder::Access::missing;
                break;
            }
        } else {
            const auto& items = collection.kind == WallpaperCollection::Kind::pictures
                                    ? service.pictures.get()
                                : collection.kind == WallpaperCollection::Kind::colors
                                    ? service.colors.get()
                                    : service.added.get();
            info.count = static_cast<int>(items.size());
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

std::optional<IslandWallpaperFolderNote> islandWallpaperFolderNote(
    const WallpaperService& service, const WallpaperCollection& collection) {
    if (collection.kind != WallpaperCollection::Kind::folder)
        return std::nullopt;
    for (const WallpaperFolder& folder : service.folders.get()) {
        if (folder.path() != collection.folder)
            continue;
        using Kind = IslandWallpaperFolderNote::Kind;
        if (folder.access == WallpaperFolder::Access::missing)
            return IslandWallpaperFolderNote{Kind::missing, folder.url};
        if (folder.access == WallpaperFolder::Access::denied)
            return IslandWallpaperFolderNote{Kind::denied, folder.url};
        if (folder.access == WallpaperFolder::Access::allowed && folder.items.empty())
            return IslandWallpaperFolderNote{Kind::empty, folder.url};
        return std::nullopt;
    }
    return std::nullopt;
}

bool islandWallpaperCanUndo(const std::optional<WallpaperChange>& change) {
    return change && std::any_of(change->previous.begin(), change->previous.end(),
                                 [](const WallpaperChange::Previous& p) { return p.restorable; });
}

const char* islandWallpaperPlacementSymbol(WallpaperPlacement placement) {
    switch (placement) {
        case WallpaperPlacement::fill:
            return "arrow.up.left.and.arrow.down.right";
        case WallpaperPlacement::fit:
            return "arrow.down.right.and.arrow.up.left";
        case WallpaperPlacement::stretch:
            return "arrow.left.and.right";
        case WallpaperPlacement::center:
            return "dot.square";
    }
    return "arrow.up.left.and.arrow.down.right";
}

IslandWallpaperCurrentPictures::IslandWallpaperCurrentPictures(
    const WallpaperTarget& resolved, const std::vector<WallpaperDisplay>& displays) {
    for (const WallpaperDisplay& display : selectDisplays(displays, resolved.displayID)) {
        if (display.current)
            paths_.insert(standardizedWallpaperPath(*display.current));
    }
}

bool IslandWallpaperCurrentPictures::contains(const WallpaperItem& item) const {
    return !paths_.empty() && paths_.contains(standardizedWallpaperPath(item.url));
}

}  // namespace korvane
