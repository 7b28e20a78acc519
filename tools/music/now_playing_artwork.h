#pragma once

// NowPlayingArtwork: the artwork of the song playing, decoded and scaled down once for the island
// (a PNG of at most 600 pixels a side), with its accent colour: the picture's average colour with
// its saturation lowered to at most 0.55 and its brightness raised to at least 0.78, which tints
// the music views. Plain values, any thread.

#include <optional>
#include <string>

namespace korvane {

struct MusicAccent {
    double red = 0;  // sRGB, 0 to 1
    double green = 0;
    double blue = 0;

    bool operator==(const MusicAccent&) const = default;
};

struct NowPlayingArtwork {
    std::string png;
    int width = 0;
    int height = 0;
    // None when the picture gave no average colour.
    std::optional<MusicAccent> accent;

    bool operator==(const NowPlayingArtwork&) const = default;
};

// The accent of a picture whose average colour is `red`, `green`, `blue` (0 to 255).
MusicAccent musicAccentOf(int red, int green, int blue);

}  // namespace korvane
