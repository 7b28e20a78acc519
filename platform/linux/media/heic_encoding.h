#pragma once

// HEIC encoding through libheif's HEVC encoder, for pictures Qt holds. Whether an encoder is
// installed is asked once; without one every encoding gives nothing. Any thread.

#include <QImage>
#include <optional>
#include <string>

namespace korvane::platform {

// Whether libheif has an HEVC encoder here (it comes with the x265 plugin).
bool heicEncoderInstalled();

// `image` as HEIC at `quality` (0 to 1), its alpha kept when it has any; nullopt when no encoder
// is installed or the encoding fails.
std::optional<std::string> heicEncoded(const QImage& image, double quality);

}  // namespace korvane::platform
