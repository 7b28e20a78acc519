// The catalogue side of the wallpaper service: adding pictures and folders, loading the
// collections, scanning folders, the tiles and the page's watch.

#include <algorithm>
#include <memory>

#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/catalogue/wallpaper_image_names.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

std::optional<WallpaperItem> DesktopWallpaperService::addPictures(
    const std::vector<std::string>& urls) {
    std::vector<std::string> images;
    for (const std::string& url : urls) {
        const auto path = wallpaperFilePath(url);
        if (path && isWallpaperImageName(wallpaperLastComponent(*path), env_.types))
            images.push_back(url);
    }
    if (images.empty())
        return std::nullopt;
    env_.settings.wallpaperPictures.set(
        mergingWallpaperPictures(images, env_.settings.wallpaperPictures.get(), env_.home));
    applyAdded(env_.settings.wallpaperPictures.get());
    const std::string first = standardizedWallpaperPath(images.front());
    for (const WallpaperItem& item : added.get()) {
        if (standardizedWallpaperPath(item.url) == first)
            return item;
    }
    return std::nullopt;
}

std::optional<WallpaperCollection> DesktopWallpaperService::addFolders(
    const std::vector<std::string>& urls) {
    if (urls.empty())
        return std::nullopt;
    std::vector<std::string> stored = env_.settings.wallpaperFolders.get();
    for (const std::string& url : urls) {
        const std::string path = standardizedWallpaperPath(url);
        bool known = false;
        for (const std::string& folder : wallpaperFolderUrls(stored, env_.home))
            known = known || standardizedWallpaperPath(folder) == path;
        if (!known)
            stored.push_back(path);
    }
    env_.settings.wallpaperFolders.set(stored);
    applyFolders(stored);
    return WallpaperCollection::inFolder(standardizedWallpaperPath(urls.front()));
}

void DesktopWallpaperService::applyAdded(const std::vector<std::string>& stored) {
    added.set(addedWallpaperItems(stored, env_.home, env_.types, env_.fileExists));
}

void DesktopWallpaperService::applyFolders(const std::vector<std::string>& stored) {
    std::vector<WallpaperFolder> made = makeFolders(stored, folders.get(), env_.home);
    if (made == folders.get())
        return;
    std::vector<WallpaperFolder> fresh;
    for (const WallpaperFolder& folder : made) {
        const bool known =
            std::any_of(folders.get().begin(), folders.get().end(),
                        [&](const WallpaperFolder& f) { return f.url == folder.url; });
        if (!known)
            fresh.push_back(folder);
    }
    folders.set(std::move(made));
    for (const WallpaperFolder& folder : fresh)
        scan(folder, {});
}

void DesktopWallpaperService::scan(const WallpaperFolder& folder, std::function<void()> done) {
    env_.work.post([scanFolder = env_.scanFolder, &main = env_.main, weak = std::weak_ptr(self_),
                    url = folder.url, done = std::move(done)]() mutable {
        const WallpaperFolderScan scan = scanFolder(url);
        postBack(main, weak, [url, scan, done = std::move(done)](DesktopWallpaperService& self) {
            self.applyScan(url, scan);
            if (done)
                done();
        });
    });
}

void DesktopWallpaperService::applyScan(const std::string& folderUrl,
                                        const WallpaperFolderScan& scan) {
    const auto& current = folders.get();
    const auto entry = std::find_if(current.begin(), current.end(),
                                    [&](const WallpaperFolder& f) { return f.url == folderUrl; });
    // A folder removed while it was scanned takes nothing.
    if (entry == current.end())
        return;
    std::vector<WallpaperItem> items = wallpaperFolderItems(folderUrl, scan.files, env_.types);
    if (entry->items == items && entry->access == scan.access)
        return;
    const auto index = static_cast<std::size_t>(entry - current.begin());
    folders.update([&](std::vector<WallpaperFolder>& list) {
        list[index].items = std::move(items);
        list[index].access = scan.access;
    });
}

void DesktopWallpaperService::rescanFolders(std::function<void()> done) {
    const std::vector<WallpaperFolder> scanned = folders.get();
    if (scanned.empty()) {
        if (done)
            done();
        return;
    }
    auto remaining = std::make_shared<std::size_t>(scanned.size());
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    for (const WallpaperFolder& folder : scanned) {
        scan(folder, [remaining, finished] {
            if (--*remaining == 0 && *finished)
                (*finished)();
        });
    }
}

void DesktopWallpaperService::load(std::function<void()> done) {
    auto rest = [done = std::move(done)](DesktopWallpaperService& self) mutable {
        self.applyAdded(self.env_.settings.wallpaperPictures.get());
        self.rescanFolders(std::move(done));
    };
    if (hasLoaded.get()) {
        rest(*this);
        return;
    }
    env_.work.post([loadSystem = env_.loadSystem, &main = env_.main, weak = std::weak_ptr(self_),
                    rest = std::move(rest)]() mutable {
        WallpaperSystemCatalog catalog = loadSystem();
        postBack(main, weak,
                 [catalog = std::move(catalog),
                  rest = std::move(rest)](DesktopWallpaperService& self) mutable {
                     self.pictures.set(std::move(catalog.pictures));
                     self.colors.set(std::move(catalog.colors));
                     self.hasLoaded.set(true);
                     rest(self);
                 });
    });
}

WallpaperThumbnail DesktopWallpaperService::cachedThumbnail(const std::string& url, int size) {
    return thumbnails_.find(WallpaperThumbnailCache::key(url, size));
}

void DesktopWallpaperService::thumbnail(const std::string& url,
                                        const std::optional<std::string>& thumbnail, int size,
                                        std::function<void(WallpaperThumbnail)> done) {
    std::string key = WallpaperThumbnailCache::key(url, size);
    if (WallpaperThumbnail kept = thumbnails_.find(key)) {
        done(std::move(kept));
        return;
    }
    env_.thumbnailWork.post([decode = env_.decode, &main = env_.main, weak = std::weak_ptr(self_),
                             url, thumbnail, size, key = std::move(key),
                             done = std::move(done)]() mutable {
        std::optional<WallpaperDecodedImage> decoded = decode(url, thumbnail, size);
        WallpaperThumbnail tile;
        if (decoded)
            tile = std::make_shared<const platform::PremultipliedPixels>(std::move(decoded->image));
        postBack(main, weak,
                 [key = std::move(key), tile = std::move(tile),
                  done = std::move(done)](DesktopWallpaperService& self) mutable {
                     if (tile)
                         self.thumbnails_.store(key, tile);
                     done(std::move(tile));
                 });
    });
}

Subscription DesktopWallpaperService::watch() {
    ++watchers_;
    refreshDisplays();
    // The watch's own state: whether it still runs, and its poll once loading is done.
    struct Watch {
        bool running = true;
        Subscription poll;
    };
    auto watch = std::make_shared<Watch>();
    load([weak = std::weak_ptr(self_), watch] {
        const auto self = weak.lock();
        if (!self || !watch->running)
            return;
        watch->poll = (*self)->env_.continuous.every(seconds(2), [weak, watch] {
            if (const auto alive = weak.lock(); alive && watch->running)
                (*alive)->refreshDisplays();
        });
    });
    return Subscription([weak = std::weak_ptr(self_), watch] {
        watch->running = false;
        watch->poll.reset();
        if (const auto self = weak.lock())
            --(*self)->watchers_;
    });
}

}  // namespace korvane
