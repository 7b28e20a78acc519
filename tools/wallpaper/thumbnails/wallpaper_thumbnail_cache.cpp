#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_cache.h"

#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

std::string WallpaperThumbnailCache::key(std::string_view url, int size) {
    return standardizedWallpaperPath(url) + "|" + std::to_string(size);
}

WallpaperThumbnail WallpaperThumbnailCache::find(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end())
        return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

void WallpaperThumbnailCache::store(const std::string& key, WallpaperThumbnail thumbnail) {
    if (const auto found = index_.find(key); found != index_.end()) {
        found->second->second = std::move(thumbnail);
        entries_.splice(entries_.begin(), entries_, found->second);
        return;
    }
    entries_.emplace_front(key, std::move(thumbnail));
    index_.emplace(key, entries_.begin());
    while (entries_.size() > capacity_) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

}  // namespace korvane
