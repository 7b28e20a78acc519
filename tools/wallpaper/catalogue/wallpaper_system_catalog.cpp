#include "tools/wallpaper/catalogue/wallpaper_system_catalog.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>

#include "core/text/name_order.h"
#include "platform/files/folder_scanner.h"
#include "tools/wallpaper/catalogue/wallpaper_image_names.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

namespace {

std::string wallpaperJoinedPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

WallpaperItem systemWallpaperItem(const std::string& path, std::optional<std::string> thumbnail,
                                  std::string name) {
    return WallpaperItem{
        .url = wallpaperFileUrl(path),
        .thumbnail = thumbnail ? std::optional(wallpaperFileUrl(*thumbnail)) : std::nullopt,
        .name = std::move(name),
        .kind = WallpaperItem::Kind::picture};
}

// The pixels a package picture's name states ("1920x1080.png" states 2,073,600); 0 for a name
// that states none.
std::uint64_t wallpaperStatedPixels(std::string_view name) {
    const std::string_view base = wallpaperNameWithoutExtension(name);
    const auto by = base.find('x');
    if (by == std::string_view::npos)
        return 0;
    std::uint32_t width = 0, height = 0;
    const auto w = std::from_chars(base.data(), base.data() + by, width);
    const auto h = std::from_chars(base.data() + by + 1, base.data() + base.size(), height);
    if (w.ec != std::errc() || w.ptr != base.data() + by || h.ec != std::errc() ||
        h.ptr != base.data() + base.size())
        return 0;
    return std::uint64_t(width) * height;
}

std::optional<WallpaperItem> wallpaperPackageItem(const WallpaperPackage& package,
                                                  const platform::FileTypes& types) {
    const std::string& folder = package.listing.folder;
    const std::vector<std::string>& names = package.listing.names;
    const auto picture = std::find_if(names.begin(), names.end(), [&](const std::string& entry) {
        return wallpaperNameWithoutExtension(entry) == package.name &&
               isWallpaperImageName(entry, types);
    });
    if (picture != names.end()) {
        std::optional<std::string> thumbnail;
        for (const std::string suffix : {" Thumbnail@2x.png", " Thumbnail.png"}) {
            if (std::find(names.begin(), names.end(), package.name + suffix) != names.end()) {
                thumbnail = wallpaperJoinedPath(folder, package.name + suffix);
                break;
            }
        }
        return systemWallpaperItem(wallpaperJoinedPath(folder, *picture), thumbnail, package.name);
    }
    const std::string* largest = nullptr;
    std::uint64_t largestPixels = 0;
    for (const std::string& entry : package.images) {
        if (!isWallpaperImageName(entry, types))
            continue;
        const std::uint64_t pixels = wallpaperStatedPixels(entry);
        if (!largest || pixels > largestPixels) {
            largest = &entry;
            largestPixels = pixels;
        }
    }
    if (!largest)
        return std::nullopt;
    std::optional<std::string> thumbnail;
    for (const char* screenshot : {"screenshot.png", "screenshot.jpg"}) {
        if (std::find(package.contents.begin(), package.contents.end(), screenshot) !=
            package.contents.end()) {
            thumbnail = wallpaperJoinedPath(folder, std::string("contents/") + screenshot);
            break;
        }
    }
    return systemWallpaperItem(wallpaperJoinedPath(folder, "contents/images/" + *largest),
                               thumbnail, package.name);
}

}  // namespace

WallpaperSystemPlaces wallpaperSystemPlaces(const std::vector<std::string>& dataFolders) {
    WallpaperSystemPlaces places;
    for (const std::string& folder : dataFolders) {
        places.pictureFolders.push_back(wallpaperJoinedPath(folder, "backgrounds"));
        places.packageFolders.push_back(wallpaperJoinedPath(folder, "wallpapers"));
    }
    return places;
}

std::vector<std::string> listWallpaperDirectory(const std::string& folder,
                                                const platform::FolderScanner& scanner) {
    return scanner.names(folder).value_or(std::vector<std::string>{});
}

WallpaperSystemCatalog loadWallpaperSystemCatalog(const WallpaperSystemPlaces& places,
                                                  const platform::FolderScanner& scanner,
                                                  const platform::FileTypes& types) {
    std::vector<WallpaperFolderListing> topLevel;
    std::vector<WallpaperPackage> packages;
    std::set<std::string, std::less<>> packageNames;
    // A name that is no picture and lists is a folder: a desktop's pictures one level down, or a
    // package. A file in its place lists nothing and is passed over.
    for (const std::string& folder : places.pictureFolders) {
        WallpaperFolderListing listing{folder, listWallpaperDirectory(folder, scanner)};
        std::vector<WallpaperFolderListing> below;
        for (const std::string& name : listing.names) {
            if (name.starts_with('.') || isWallpaperImageName(name, types))
                continue;
            const std::string path = wallpaperJoinedPath(folder, name);
            if (auto names = scanner.names(path))
                below.push_back({path, std::move(*names)});
        }
        topLevel.push_back(std::move(listing));
        std::move(below.begin(), below.end(), std::back_inserter(topLevel));
    }
    for (const std::string& folder : places.packageFolders) {
        WallpaperFolderListing listing{folder, listWallpaperDirectory(folder, scanner)};
        for (const std::string& name : listing.names) {
            if (name.starts_with('.') || isWallpaperImageName(name, types) ||
                packageNames.contains(name))
                continue;
            const std::string below = wallpaperJoinedPath(folder, name);
            auto names = scanner.names(below);
            if (!names)
                continue;
            WallpaperPackage package{name, {below, std::move(*names)}, {}, {}};
            if (std::find(package.listing.names.begin(), package.listing.names.end(), "contents") !=
                package.listing.names.end()) {
                package.contents =
                    listWallpaperDirectory(wallpaperJoinedPath(below, "contents"), scanner);
                package.images =
                    listWallpaperDirectory(wallpaperJoinedPath(below, "contents/images"), scanner);
            }
            packageNames.insert(name);
            packages.push_back(std::move(package));
        }
        topLevel.push_back(std::move(listing));
    }
    return WallpaperSystemCatalog{systemWallpaperPictures(topLevel, packages, types), {}};
}

std::vector<WallpaperItem> systemWallpaperPictures(
    const std::vector<WallpaperFolderListing>& topLevel,
    const std::vector<WallpaperPackage>& packages, const platform::FileTypes& types) {
    struct Found {
        const std::string* folder;
        const std::string* name;
    };
    std::vector<Found> found;
    for (const WallpaperFolderListing& listing : topLevel) {
        for (const std::string& name : listing.names) {
            if (isWallpaperImageName(name, types))
                found.push_back({&listing.folder, &name});
        }
    }
    sortByNameOrder(found, [](const Found& f) -> const std::string& { return *f.name; });
    std::vector<WallpaperItem> pictures;
    pictures.reserve(found.size() + packages.size());
    for (const Found& f : found)
        pictures.push_back(
            systemWallpaperItem(wallpaperJoinedPath(*f.folder, *f.name), std::nullopt,
                                std::string(wallpaperNameWithoutExtension(*f.name))));

    std::vector<const WallpaperPackage*> ordered;
    for (const WallpaperPackage& package : packages)
        ordered.push_back(&package);
    sortByNameOrder(ordered,
                    [](const WallpaperPackage* p) -> const std::string& { return p->name; });
    for (const WallpaperPackage* package : ordered) {
        if (auto item = wallpaperPackageItem(*package, types))
            pictures.push_back(std::move(*item));
    }
    return pictures;
}

std::vector<WallpaperItem> wallpaperFolderItems(const std::string& folderUrl,
                                                const std::vector<std::string>& names,
                                                const platform::FileTypes& types) {
    const std::string folder = wallpaperFilePath(folderUrl).value_or(folderUrl);
    std::vector<const std::string*> kept;
    for (const std::string& name : names) {
        if (isWallpaperImageName(name, types))
            kept.push_back(&name);
    }
    sortByNameOrder(kept, [](const std::string* name) -> const std::string& { return *name; });
    std::vector<WallpaperItem> items;
    items.reserve(kept.size());
    for (const std::string* name : kept) {
        items.push_back(WallpaperItem{.url = wallpaperFileUrl(wallpaperJoinedPath(folder, *name)),
                                      .thumbnail = std::nullopt,
                                      .name = std::string(wallpaperNameWithoutExtension(*name)),
                                      .kind = WallpaperItem::Kind::picture});
    }
    return items;
}

}  // namespace korvane
