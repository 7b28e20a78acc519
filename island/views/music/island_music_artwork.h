#pragma once

// How the music views draw the song's artwork and its accent: the picture decoded from its PNG
// (a null image without artwork) and the accent as a colour (`fallback` without one). Main thread.

#include <QColor>
#include <QImage>
#include <memory>

namespace korvane {

struct NowPlayingArtwork;

QImage islandArtworkImage(const std::shared_ptr<const NowPlayingArtwork>& artwork);
QColor islandArtworkAccent(const std::shared_ptr<const NowPlayingArtwork>& artwork,
                           const QColor& fallback);

}  // namespace korvane
