#pragma once

// How often the wallpaper changes by itself ("wake": each time the computer wakes). Stored as the
// case name; a text that names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class WallpaperShuffleInterval { never, quarterHour, hour, day, wake };

inline constexpr RawValueTable<WallpaperShuffleInterval, 5> kWallpaperShuffleIntervalRawValues{{
    {WallpaperShuffleInterval::never, "never"},
    {WallpaperShuffleInterval::quarterHour, "quarterHour"},
    {WallpaperShuffleInterval::hour, "hour"},
    {WallpaperShuffleInterval::day, "day"},
    {WallpaperShuffleInterval::wake, "wake"},
}};

inline constexpr auto allWallpaperShuffleIntervals = allCasesIn(kWallpaperShuffleIntervalRawValues);

constexpr std::string_view rawValue(WallpaperShuffleInterval value) {
    return rawValueIn(kWallpaperShuffleIntervalRawValues, value);
}

constexpr std::optional<WallpaperShuffleInterval> wallpaperShuffleIntervalFromRawValue(
    std::string_view text) {
    return caseForRawValue(kWallpaperShuffleIntervalRawValues, text);
}

}  // namespace korvane
