#pragma once

// When the wallpaper shuffles by itself: every 15 minutes, hour or day after the last automatic
// shuffle (or, when none is stored, one period after now), on each wake, or never. Also each
// interval's title. Pure functions, any thread.

#include <optional>
#include <string>

#include "core/time/clock.h"
#include "settings/tools/wallpaper_shuffle_interval.h"

namespace korvane {

// 900, 3600 or 86400 seconds for the timed intervals; none for `never` and `wake`.
std::optional<Duration> wallpaperShufflePeriod(WallpaperShuffleInterval interval);
// The time the next timed shuffle falls due; none for `never` and `wake`.
std::optional<WallTime> wallpaperShuffleDue(WallpaperShuffleInterval interval,
                                            std::optional<WallTime> lastShuffle, WallTime now);
// "Never", "Every 15 Minutes", "Every Hour", "Every Day", "On Wakeup", localized.
std::string wallpaperShuffleIntervalTitle(WallpaperShuffleInterval interval);

}  // namespace korvane
