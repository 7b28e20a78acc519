#pragma once

// IslandScrollSteps: scroll events over a wheel of the island turned into whole signed steps.
// Precise (trackpad) scrolling gives one step per 16 points, the remainder kept for the next
// event; a mouse wheel gives its notches (120 eighths of a degree each) rounded, halves away from
// zero, and at least one step per event; momentum after a flick gives none. The direction follows
// the device, not the desktop's natural-scrolling setting: the wheel or the fingers moved up count
// up. An event that would make more than kMostSteps steps (a delta of 1e300, or not a number) is
// no movement a device reports: it makes none, and a trackpad's remainder starts again from
// nothing. Plain value, main thread.

namespace korvane {

class IslandScrollSteps {
public:
    static constexpr double kPointsPerStep = 16;
    static constexpr double kWheelNotch = 120;
    static constexpr double kMostSteps = 1000;

    struct Event {
        // Points moved, vertically (0 when the device reports none: a mouse wheel).
        double pixelDelta = 0;
        // Eighths of a degree the wheel turned, vertically.
        double angleDelta = 0;
        // The desktop reversed the deltas (natural scrolling).
        bool inverted = false;
        // Scrolling that goes on by itself after the fingers left.
        bool momentum = false;
    };

    // The steps `event` makes, up positive.
    int turn(const Event& event);

private:
    double pending_ = 0;
};

}  // namespace korvane
