#pragma once

// ScreenshotShot: one picture the shooter took, as PNG with its size and the pixels per point of
// its display; ScreenshotError: why the shooter or the picture functions gave none. Plain values,
// any thread.

#include <cstdint>
#include <string>

namespace korvane {

struct ScreenshotShot {
    std::string png;
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;
    double scale = 1;

    bool operator==(const ScreenshotShot&) const = default;
};

enum class ScreenshotError {
    noDisplay,  // no display to capture
    noImage,    // no picture read or taken
    encoding,   // no PNG or JPEG made
};

}  // namespace korvane
