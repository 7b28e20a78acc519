#include "tools/music/playback_clock.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double PlaybackClock::positionAt(WallTime now, std::optional<double> limit) const {
    double elapsed = 0;
    if (isRunning)
        elapsed = std::max(0.0, std::chrono::duration<double>(now - measuredAt).count());
    double p = std::isfinite(position) ? position : 0.0;
    p = std::max(0.0, p + elapsed);
    if (limit && std::isfinite(*limit) && *limit > 0 && p > *limit)
        p = *limit;
    return p;
}

}  // namespace korvane
