#pragma once

// PictureCodec: decodes a picture file's bytes (PNG, JPEG, HEIC) and encodes scaled copies of it
// (JPEG at a given quality, or PNG). A port: Qt's image I/O and libheif on Linux
// (linux/picture_codec_qt.h), a deterministic in-memory picture format in the sim
// (sim/picture_codec_sim.h). Plain values; render() is safe from any thread, so decoding and
// scaling run off the main thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// The size of a picture scaled down, never up, so that its longer side is at most `longestSide`
// pixels, keeping its proportions (each side rounded to the nearest pixel, at least 1).
PictureSize scaledDownSize(PictureSize size, int longestSide);

// An encoded picture and its size in pixels.
struct EncodedPicture {
    PictureSize size{};
    std::string bytes{};

    bool operator==(const EncodedPicture&) const = default;
};

// One scaled copy to make of a decoded picture.
struct PictureRendition {
    enum class Encoding { jpeg, png };

    int longestSide = 0;  // scaled down to at most this many pixels on its longer side
    Encoding encoding = Encoding::png;
    double quality = 1;  // JPEG only: 0 (smallest) to 1 (best)
};

// A decoded picture's size and the copies asked for, in the order asked.
struct RenderedPicture {
    PictureSize pixelSize{};
    std::vector<EncodedPicture> renditions{};

    bool operator==(const RenderedPicture&) const = default;
};

class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    // Decodes the first picture in `bytes` (the format is read from the content) and makes each
    // rendition in sRGB. nullopt when the bytes do not decode or any encoding fails. Any thread.
    virtual std::optional<RenderedPicture> render(
        std::string_view bytes, std::span<const PictureRendition> renditions) const = 0;
};

}  // namespace korvane::platform
