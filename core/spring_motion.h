#pragma once

// SpringMotion: how a damped spring moves a value released at rest from 0 towards 1, so that the
// views can animate with it. `response` is the period of the undamped oscillation in seconds and
// `dampingFraction` the ratio to critical damping: 1 settles without overshoot, less overshoots
// and rings, more creeps in. Plain values; any thread.

namespace korvane {

class SpringMotion {
public:
    // A response of 0 or less (or not finite) jumps to the end at once; a damping fraction that
    // is not finite counts as 1, a negative one as 0.
    SpringMotion(double response, double dampingFraction);

    // The position at `seconds` after release (0 at 0; near 1 once settled; above 1 while
    // overshooting).
    double value(double seconds) const;
    // The time after which the position stays within 0.001 of 1: how long an animation of it runs
    // (at most 10 s).
    double settleSeconds() const;

private:
    double angularFrequency_;  // 0 for a spring that jumps
    double dampingRatio_;
};

}  // namespace korvane
