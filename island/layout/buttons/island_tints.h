#pragma once

// The island's shared tints: opaque sRGB colours made once and used by several island views.
// Plain values, any thread.

#include "platform/display/desktop_appearance.h"

namespace korvane {

// An opaque sRGB colour from components in 0...1.
constexpr platform::RgbColor islandColor(double red, double green, double blue) {
    return {red, green, blue};
}

inline constexpr platform::RgbColor kIslandAmber = islandColor(1.0, 0.83, 0.25);
inline constexpr platform::RgbColor kIslandGreen = islandColor(0.2, 0.78, 0.42);
// Shared by the Emoji page and its Home widget.
inline constexpr platform::RgbColor kIslandEmojiYellow = islandColor(1.0, 0.8, 0.2);

}  // namespace korvane
