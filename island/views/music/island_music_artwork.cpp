#include "island/views/music/island_music_artwork.h"

#include "tools/music/now_playing_artwork.h"

namespace korvane {

QImage islandArtworkImage(const std::shared_ptr<const NowPlayingArtwork>& artwork) {
    if (!artwork || artwork->png.empty())
        return {};
    // The service made it: a PNG of at most 600 pixels a side.
    return QImage::fromData(reinterpret_cast<const uchar*>(artwork->png.data()),
                            static_cast<int>(artwork->png.size()), "PNG");
}

QColor islandArtworkAccent(const std::shared_ptr<const NowPlayingArtwork>& artwork,
                           const QColor& fallback) {
    if (!artwork || !artwork->accent)
        return fallback;
    return QColor::fromRgbF(static_cast<float>(artwork->accent->red),
                            static_cast<float>(artwork->accent->green),
                            static_cast<float>(artwork->accent->blue));
}

}  // namespace korvane
