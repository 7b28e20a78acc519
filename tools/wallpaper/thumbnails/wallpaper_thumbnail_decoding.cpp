#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_decoding.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

namespace {

// A real as a whole number of pixels within an int: non-finite and huge values are held at the
// bounds before the conversion, which would otherwise be undefined.
int boundedWallpaperPixels(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

double wallpaperShortestSide(const std::optional<platform::PictureSize>& stated) {
    if (!stated)
        return 0;
    return std::min(static_cast<double>(stated->width), static_cast<double>(stated->height));
}

int wallpaperThumbnailPixelSize(int size, double width, double height) {
    // Never below one pixel: a size of 0 or less asks the decoder for nothing it can make.
    if (!(width > 0) || !(height > 0))
        return std::max(size, 1);
    const double longSide = std::max(width, height);
    const double shortSide = std::min(width, height);
    const double ratio = std::min(longSide / shortSide, 4.0);
    const double target = std::ceil(ratio * static_cast<double>(size));
    return std::max(
        std::min(boundedWallpaperPixels(std::trunc(longSide)), boundedWallpaperPixels(target)), 1);
}

std::optional<platform::PremultipliedPixels> makeWallpaperThumbnail(
    const std::string& path, int size, const platform::PictureCodec& codec) {
    const auto stated = codec.filePictureSize(path);
    const int maximum =
        wallpaperThumbnailPixelSize(size, stated ? stated->width : 0, stated ? stated->height : 0);
    return codec.fileThumbnail(path, maximum);
}

std::optional<WallpaperDecodedImage> decodeWallpaperImage(
    const std::string& url, const std::optional<std::string>& thumbnail, int size,
    const platform::PictureCodec& codec) {
    if (thumbnail) {
        if (const auto path = wallpaperFilePath(*thumbnail)) {
            const auto stated = codec.filePictureSize(*path);
            // A thumbnail that does not open goes on to the picture, as one too small does.
            if (stated && static_cast<double>(size) * 0.75 <= wallpaperShortestSide(stated)) {
                if (auto image = makeWallpaperThumbnail(*path, size, codec))
                    return WallpaperDecodedImage{std::move(*image)};
            }
        }
    }
    const auto path = wallpaperFilePath(url);
    if (!path)
        return std::nullopt;
    if (auto image = makeWallpaperThumbnail(*path, size, codec))
        return WallpaperDecodedImage{std::move(*image)};
    return std::nullopt;
}

}  // namespace korvane
