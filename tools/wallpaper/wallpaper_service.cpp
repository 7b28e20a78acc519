#include "tools/wallpaper/wallpaper_service.h"

#include "core/localized.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

std::vector<WallpaperCollection> WallpaperService::collections() const {
    std::vector<WallpaperCollection> offered{WallpaperCollection::pictures(),
                                             WallpaperCollection::colors()};
    if (!added.get().empty())
        offered.push_back(WallpaperCollection::added());
    for (const WallpaperFolder& folder : folders.get())
        offered.push_back(WallpaperCollection::inFolder(folder.path()));
    return offered;
}

std::optional<WallpaperFolder> WallpaperService::folder(
    const WallpaperCollection& collection) const {
    if (collection.kind != WallpaperCollection::Kind::folder)
        return std::nullopt;
    for (const WallpaperFolder& entry : folders.get()) {
        if (entry.path() == collection.folder)
            return entry;
    }
    return std::nullopt;
}

std::vector<WallpaperItem> WallpaperService::items(const WallpaperCollection& collection) const {
    switch (collection.kind) {
        case WallpaperCollection::Kind::pictures:
            return pictures.get();
        case WallpaperCollection::Kind::colors:
            return colors.get();
        case WallpaperCollection::Kind::added:
            return added.get();
        case WallpaperCollection::Kind::folder:
            if (const auto entry = folder(collection))
                return entry->items;
            return {};
    }
    return {};
}

std::string WallpaperService::title(const WallpaperCollection& collection) const {
    switch (collection.kind) {
        case WallpaperCollection::Kind::pictures:
            return localized("WallpaperService", "Pictures");
        case WallpaperCollection::Kind::colors:
            return localized("WallpaperService", "Colors");
        case WallpaperCollection::Kind::added:
            return localized("WallpaperService", "Your Pictures");
        case WallpaperCollection::Kind::folder:
            if (const auto entry = folder(collection))
                return entry->name;
            return wallpaperFolderDisplayName(collection.folder);
    }
    return {};
}

std::optional<std::string> WallpaperService::displayName(
    const std::optional<std::string>& url) const {
    if (!url)
        return std::nullopt;
    const std::string path = standardizedWallpaperPath(*url);
    const auto named = [&](const std::vector<WallpaperItem>& items) -> const WallpaperItem* {
        for (const WallpaperItem& item : items) {
            if (standardizedWallpaperPath(item.url) == path)
                return &item;
        }
        return nullptr;
    };
    for (const auto* list : {&pictures.get(), &colors.get(), &added.get()}) {
        if (const WallpaperItem* item = named(*list))
            return item->name;
    }
    for (const WallpaperFolder& entry : folders.get()) {
        if (const WallpaperItem* item = named(entry.items))
            return item->name;
    }
    const std::string file = wallpaperLastComponent(wallpaperFilePath(*url).value_or(*url));
    return std::string(wallpaperNameWithoutExtension(file));
}

}  // namespace korvane
