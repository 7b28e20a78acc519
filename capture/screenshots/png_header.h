#pragma once

// The size and resolution a PNG states, read from its chunks before the first image data, so
// that not a pixel is decoded: the IHDR width and height, and the pHYs density when its unit is
// the metre. Pure function, any thread.

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::optional<double> dotsPerInch{};  // horizontal, from pHYs

    // Pixels per point (1/72 inch) by the stated density, to the hundredth: 144 dots per inch are
    // two pixels a point. One without a density, or for one whose scale lies outside 1 to 3, as
    // pictures from a screen have.
    double pixelsPerPoint() const;

    bool operator==(const PngHeader&) const = default;
};

// None when `bytes` do not start as a PNG with a complete IHDR chunk.
std::optional<PngHeader> readPngHeader(std::string_view bytes);

// The pixels per point of a picture from elsewhere (pasted, dropped), as its file states its size
// (PngHeader::pixelsPerPoint); one for a picture that is no PNG.
double statedPixelsPerPoint(std::string_view bytes);

}  // namespace korvane
