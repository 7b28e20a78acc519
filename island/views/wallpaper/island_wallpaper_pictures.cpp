#include "island/views/wallpaper/island_wallpaper_pictures.h"

#include <utility>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {
namespace {

QImage imageOf(const WallpaperThumbnail& tile) {
    if (!tile || !platform::pixelRowsAddUp(tile->size, tile->bytesPerRow, tile->bytes.size()))
        return {};
    const QImage shared(reinterpret_cast<const uchar*>(tile->bytes.data()), tile->size.width,
                        tile->size.height, tile->bytesPerRow, QImage::Format_ARGB32_Premultiplied);
    return shared.copy();
}

}  // namespace

IslandWallpaperPictures::IslandWallpaperPictures(WallpaperService& service, QObject* parent)
    : QObject(parent), service_(service) {}

IslandWallpaperPictures::~IslandWallpaperPictures() = default;

QImage IslandWallpaperPictures::cached(const QString& url, int size) const {
    if (url.isEmpty())
        return {};
    return imageOf(service_.cachedThumbnail(url.toStdString(), size));
}

void IslandWallpaperPictures::load(const QString& url, const std::optional<QString>& thumbnail,
                                   int size, std::function<void(QImage)> done) {
    std::optional<std::string> small;
    if (thumbnail)
        small = thumbnail->toStdString();
    service_.thumbnail(url.toStdString(), small, size,
                       [alive = std::weak_ptr(alive_), done = std::move(done)](
                           const WallpaperThumbnail& tile) {
                           if (!alive.expired())
                               done(imageOf(tile));
                       });
}

}  // namespace korvane
