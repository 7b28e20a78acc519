#include "tools/music/playback_time_text.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

namespace korvane {

std::string formatPlaybackTime(double seconds) {
    // Beyond a hundred thousand hours no song lies; NaN and infinities never reach the integer
    // conversion.
    constexpr double kLongest = 360'000'000.0;
    const double whole = std::floor(seconds);
    const std::int64_t s = (std::isfinite(whole) && whole > 0 && whole < kLongest)
                               ? static_cast<std::int64_t>(whole)
                               : 0;
    if (s < 3600)
        return fmt::format("{}:{:02}", s / 60, s % 60);
    return fmt::format("{}:{:02}:{:02}", s / 3600, (s % 3600) / 60, s % 60);
}

}  // namespace korvane
