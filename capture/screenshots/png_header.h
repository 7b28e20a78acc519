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

    bool operator==(const PngHeader&) const = default;
};

// None when `bytes` do not start as a PNG with a complete IHDR chunk.
std::optional<PngHeader> readPngHeader(std::string_view bytes);

}  // namespace korvane
