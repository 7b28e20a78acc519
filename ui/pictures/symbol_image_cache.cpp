#include "ui/pictures/symbol_image_cache.h"

namespace korvane::ui {

SymbolImageCache::SymbolImageCache() : images_(kCapacity) {}

std::optional<QImage> SymbolImageCache::find(const QString& key) {
    const std::lock_guard lock(mutex_);
    // QCache::object also marks the picture as the most recently used one.
    if (const QImage* image = images_.object(key))
        return *image;
    return std::nullopt;
}

void SymbolImageCache::keep(const QString& key, const QImage& image) {
    const std::lock_guard lock(mutex_);
    images_.insert(key, new QImage(image));
}

SymbolImageCache& SymbolImageCache::shared() {
    static SymbolImageCache cache;
    return cache;
}

}  // namespace korvane::ui
