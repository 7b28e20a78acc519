#pragma once

// How a wallpaper picture is fitted to the screen. Stored as the case name; a text that names no
// case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class WallpaperPlacement { fill, fit, stretch, center };

inline constexpr RawValueTable<WallpaperPlacement, 4> kWallpaperPlacementRawValues{{
    {WallpaperPlacement::fill, "fill"},
    {WallpaperPlacement::fit, "fit"},
    {WallpaperPlacement::stretch, "stretch"},
    {WallpaperPlacement::center, "center"},
}};

inline constexpr auto allWallpaperPlacements = allCasesIn(kWallpaperPlacementRawValues);

constexpr std::string_view rawValue(WallpaperPlacement value) {
    return rawValueIn(kWallpaperPlacementRawValues, value);
}

constexpr std::optional<WallpaperPlacement> wallpaperPlacementFromRawValue(std::string_view text) {
    return caseForRawValue(kWallpaperPlacementRawValues, text);
}

}  // namespace korvane
