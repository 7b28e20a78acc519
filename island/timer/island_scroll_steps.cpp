#include "island/timer/island_scroll_steps.h"

#include <cmath>

namespace korvane {

int IslandScrollSteps::turn(const Event& event) {
    if (event.momentum)
        return 0;
    // Reported deltas follow the desktop's setting; the device's own direction is wanted.
    const double sign = event.inverted ? -1 : 1;
    if (event.pixelDelta != 0 && std::isfinite(event.pixelDelta)) {
        pending_ += sign * event.pixelDelta;
        const double steps = std::trunc(pending_ / kPointsPerStep);
        pending_ -= steps * kPointsPerStep;
        return static_cast<int>(steps);
    }
    if (event.angleDelta == 0 || !std::isfinite(event.angleDelta))
        return 0;
    const double notches = std::trunc(sign * event.angleDelta / kWheelNotch);
    const double limited = std::fmin(std::fabs(notches), 1000.0);
    const int steps = static_cast<int>(std::fmax(limited, 1.0));
    return sign * event.angleDelta > 0 ? steps : -steps;
}

}  // namespace korvane
