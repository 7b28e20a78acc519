#include "meetings/services/next_countdown_start.h"

#include <algorithm>
#include <cmath>

namespace korvane {

std::optional<WallTime> nextCountdownStart(const std::vector<WallTime>& starts, double lead,
                                           WallTime now) {
    constexpr double kLongestLead = 365.0 * 24 * 3600;
    const double boundedLead =
        std::isfinite(lead) ? std::clamp(lead, -kLongestLead, kLongestLead) : 0;
    const auto leadDuration =
        std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(boundedLead));
    std::optional<WallTime> earliest;
    for (const WallTime start : starts) {
        const WallTime due = start - leadDuration;
        if (due > now && (!earliest || due < *earliest))
            earliest = due;
    }
    return earliest;
}

}  // namespace korvane
