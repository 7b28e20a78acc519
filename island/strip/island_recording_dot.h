#pragma once

// IslandRecordingDot: the small red dot that blinks while the assistant listens, on the assistant's
// strip and its band button. It is bright on every even whole second since 1 January 2001 UTC and
// dim (opacity 0.35) on the odd ones, a blink of two seconds; with reduced motion it stays bright.
// IslandRecordingDotBlink ticks once a second on the main queue and publishes the brightness.
// Main thread.

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

inline constexpr double kIslandRecordingDotDimOpacity = 0.35;

// Whether the dot is bright at `tick`.
bool islandRecordingDotBright(WallTime tick, bool reduceMotion);

class IslandRecordingDotBlink {
public:
    // Reads the brightness now and at every second from now; `mainQueue` outlives the blink.
    IslandRecordingDotBlink(Scheduler& mainQueue, bool reduceMotion);

    Observable<bool> bright{true};

private:
    void tick();

    Scheduler& mainQueue_;
    bool reduceMotion_;
    Subscription timer_;
};

}  // namespace korvane
