#include "core/time/reference_date.h"

#include <chrono>
#include <cmath>

namespace korvane {

namespace {

// 2001-01-01 00:00:00 UTC as seconds since the Unix epoch.
constexpr std::chrono::seconds kReferenceDate{978'307'200};

}  // namespace

double secondsSinceReferenceDate(WallTime time) {
    return std::chrono::duration<double>(time.time_since_epoch() - kReferenceDate).count();
}

WallTime wallTimeFromReferenceSeconds(double seconds) {
    // About 292 years either way fit a WallTime of nanoseconds.
    if (!std::isfinite(seconds) || std::abs(seconds) > 9.0e9)
        return WallTime(kReferenceDate);
    return WallTime(kReferenceDate) +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace korvane
