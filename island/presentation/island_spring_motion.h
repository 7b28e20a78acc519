#pragma once

// IslandSpringMotion: how an island spring (island_spring.h) moves a value released from 0
// towards 1, so that the view layer can animate with it: `response` is the period of the undamped
// oscillation in seconds and `dampingFraction` the ratio to critical damping (1 settles without
// overshoot, less overshoots). Plain values; any thread.

#include "island/presentation/island_spring.h"

namespace korvane {

class IslandSpringMotion {
public:
    // A response of 0 or less (or not finite) jumps to the end at once.
    explicit IslandSpringMotion(IslandSpring spring);

    // The position at `seconds` after release (0 at 0; near 1 once settled; above 1 while
    // overshooting).
    double value(double seconds) const;
    // The time after which the position stays within 0.001 of 1: how long an animation of it runs.
    double settleSeconds() const;

private:
    double angularFrequency_;  // 0 for a spring that jumps
    double dampingRatio_;
};

}  // namespace korvane
