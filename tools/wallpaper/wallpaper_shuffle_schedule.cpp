#include "tools/wallpaper/wallpaper_shuffle_schedule.h"

#include <chrono>

#include "core/localized.h"

namespace korvane {

std::optional<Duration> wallpaperShufflePeriod(WallpaperShuffleInterval interval) {
    using std::chrono::seconds;
    switch (interval) {
        case WallpaperShuffleInterval::quarterHour:
            return seconds(900);
        case WallpaperShuffleInterval::hour:
            return seconds(3600);
        case WallpaperShuffleInterval::day:
            return seconds(86400);
        case WallpaperShuffleInterval::never:
        case WallpaperShuffleInterval::wake:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WallTime> wallpaperShuffleDue(WallpaperShuffleInterval interval,
                                            std::optional<WallTime> lastShuffle, WallTime now) {
    const auto period = wallpaperShufflePeriod(interval);
    if (!period)
        return std::nullopt;
    return lastShuffle.value_or(now) + std::chrono::duration_cast<WallTime::duration>(*period);
}

std::string wallpaperShuffleIntervalTitle(WallpaperShuffleInterval interval) {
    switch (interval) {
        case WallpaperShuffleInterval::never:
            return localized("WallpaperShuffleInterval", "Never");
        case WallpaperShuffleInterval::quarterHour:
            return localized("WallpaperShuffleInterval", "Every 15 Minutes");
        case WallpaperShuffleInterval::hour:
            return localized("WallpaperShuffleInterval", "Every Hour");
        case WallpaperShuffleInterval::day:
            return localized("WallpaperShuffleInterval", "Every Day");
        case WallpaperShuffleInterval::wake:
            return localized("WallpaperShuffleInterval", "On Wakeup");
    }
    return {};
}

}  // namespace korvane
