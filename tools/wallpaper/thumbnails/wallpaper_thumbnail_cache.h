#pragma once

// WallpaperThumbnailCache: the decoded tiles of wallpaper pictures the service has shown, keyed by
// the picture's standardised path and the tile's size in pixels ("/a/Sea.heic|240"), at most
// `capacity` of them: adding one more evicts the one used longest ago. A picture that changes on
// disk keeps its tile until it is evicted. Main thread.

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/media/picture_codec.h"

namespace korvane {

// A decoded tile, shared by the cache and those who show it.
using WallpaperThumbnail = std::shared_ptr<const platform::PremultipliedPixels>;

class WallpaperThumbnailCache {
public:
    static constexpr std::size_t kCapacity = 400;

    explicit WallpaperThumbnailCache(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // The key of a picture (its URL) at a size.
    static std::string key(std::string_view url, int size);

    // The tile under the key, which becomes the one used last; none when it is not kept.
    WallpaperThumbnail find(const std::string& key);
    // Keeps the tile under the key, replacing one kept there.
    void store(const std::string& key, WallpaperThumbnail thumbnail);
    std::size_t size() const { return entries_.size(); }

private:
    using Entry = std::pair<std::string, WallpaperThumbnail>;
    std::size_t capacity_;
    // The most recently used first.
    std::list<Entry> entries_;
    std::map<std::string, std::list<Entry>::iterator, std::less<>> index_;
};

}  // namespace korvane
