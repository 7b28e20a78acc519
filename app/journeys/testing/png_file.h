#pragma once

// Writes screen pixels (0xAARRGGBB, row by row) to a PNG file, for people to look at what a
// journey saw when it failed. Kept apart from the X11 readers so that Qt's headers and Xlib's never
// meet. Test code only.

#include <filesystem>

namespace korvane::journeys {

struct ScreenImage;

// False when the image is empty or the file cannot be written.
bool writePng(const ScreenImage& image, const std::filesystem::path& path);

}  // namespace korvane::journeys
