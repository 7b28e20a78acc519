#include "island/timer/island_scroll_steps.h"

#include <cmath>

namespace korvane {

int IslandScrollSteps::turn(const Event& event) {
    if (event.momentum)
        return 0;
    // Reported deltas follow the desktop's setting; the device's own direction is wanted.
    const double sign = event.inverted ? -1 : 1;
    if (event.pixelDelta != 0) {
        const double moved = pending_ + sign * event.pixelDelta;
        const double steps = std::trunc(moved / kPointsPerStep);
        // Checked before any conversion to int, which a step count past int's range would make
        // undefined.
        if (!(std::fabs(steps) <= kMostSteps)) {
            pending_ = 0;
            return 0;
        }
        pending_ = moved - steps * kPointsPerStep;
        return static_cast<int>(steps);
    }
    const double notches = sign * event.angleDelta / kWheelNotch;
    if (notches == 0 || !(std::fabs(notches) <= kMostSteps))
        return 0;
    // std::round takes halves away from zero: 2.5 notches are 3 steps, 0.3 is still one.
    const double steps = std::fmax(std::round(std::fabs(notches)), 1.0);
    return static_cast<int>(notches > 0 ? steps : -steps);
}

}  // namespace korvane
