#pragma once

// How a WallpaperPlacement reads as the desktop-image options a display's picture carries: a
// scaling number and whether the picture may be clipped, and back. Also the placement's title.
//
//   placement  scaling                         clipping
//   fill       3 (proportionally up or down)   true
//   fit        3                               false
//   stretch    1 (axes independently)          false
//   center     2 (no scaling)                  false
//
// Pure functions, any thread.

#include <optional>
#include <string>

#include "settings/tools/wallpaper_placement.h"

namespace korvane {

inline constexpr int kDesktopScaleAxesIndependently = 1;
inline constexpr int kDesktopScaleNone = 2;
inline constexpr int kDesktopScaleProportionally = 3;

int desktopScaling(WallpaperPlacement placement);
bool desktopAllowsClipping(WallpaperPlacement placement);

// The placement of a display's options: no scaling reads `fill`, 1 `stretch`, 2 `center`, 3 `fit`
// when clipping is present and false and `fill` otherwise; any other scaling `fill`.
WallpaperPlacement wallpaperPlacementOf(std::optional<int> scaling,
                                        std::optional<bool> allowsClipping);

// "Fill Screen", "Fit to Screen", "Stretch to Fill Screen", "Center", localized.
std::string wallpaperPlacementTitle(WallpaperPlacement placement);

}  // namespace korvane
