#pragma once

// Decoding a wallpaper picture's tile: a bitmap of about a requested size, decoded straight to
// that size (a desktop picture is never decoded whole for a tile) with its orientation applied,
// from the picture's pre-rendered thumbnail when it has one large enough, else from the picture.
// Every problem (a file that is missing, unreadable, no regular file, no picture, past the
// picture caps) gives nothing, and nothing is logged. Pure functions of the files and their
// arguments, any thread; the wallpaper service decodes off the main thread.

#include <optional>
#include <string>

#include "platform/media/picture_codec.h"

namespace korvane {

// One decoded tile, carried from the thread that decodes it to the main thread that keeps it.
struct WallpaperDecodedImage {
    platform::PremultipliedPixels image;
};

// The picture (file URL) decoded for a tile of `size` pixels, from `thumbnail` (file URL) when
// that opens and its shorter side is at least three quarters of `size`.
std::optional<WallpaperDecodedImage> decodeWallpaperImage(
    const std::string& url, const std::optional<std::string>& thumbnail, int size,
    const platform::PictureCodec& codec);

// The shorter side of a picture of `stated` pixels; 0 when its size is unknown.
double wallpaperShortestSide(const std::optional<platform::PictureSize>& stated);

// The longest side to decode a picture of `width` x `height` pixels at for a tile of `size`: its
// shorter side comes out at about `size` for pictures up to 4:1 (wider ones get less), and a
// picture is never enlarged. A picture size that is not known (0, negative or not a number) asks
// for `size` itself. The answer is bounded whatever the sizes, at 1 below (a requested size of 0
// or less, a picture under a pixel) and the largest int above: no huge or non-finite real is ever
// turned into an integer.
int wallpaperThumbnailPixelSize(int size, double width, double height);

// The file's picture decoded for a tile of `size`; none when it does not decode.
std::optional<platform::PremultipliedPixels> makeWallpaperThumbnail(
    const std::string& path, int size, const platform::PictureCodec& codec);

}  // namespace korvane
