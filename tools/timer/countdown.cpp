#include "tools/timer/countdown.h"

#include <algorithm>
#include <cmath>

namespace korvane {

TimerStanding timerStanding(const std::optional<Countdown>& countdown) {
    if (!countdown)
        return TimerStanding::off;
    if (std::holds_alternative<Countdown::Running>(countdown->phase))
        return TimerStanding::running;
    if (std::holds_alternative<Countdown::Paused>(countdown->phase))
        return TimerStanding::paused;
    return TimerStanding::finished;
}

double countdownLength(double seconds) {
    if (std::isnan(seconds))
        return 1;
    return std::clamp(std::round(seconds), 1.0, 86399.0);
}

bool isStaleFinish(WallTime deadline, WallTime noticed) {
    return noticed - deadline > std::chrono::seconds(60);
}

}  // namespace korvane
