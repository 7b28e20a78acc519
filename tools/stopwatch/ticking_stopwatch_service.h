#pragma once

// TickingStopwatchService: the program's StopwatchService. Toggling starts, pauses or continues
// the stopwatch at the tick's now; the tick anchor is the wall clock's now moved back by the
// fraction of a second already banked, so that the views' one-second redraws fall where the shown
// whole second changes. Main thread.

#include <functional>

#include "tools/stopwatch/stopwatch_service.h"

namespace korvane {

class TickingStopwatchService final : public StopwatchService {
public:
    // `tick`: monotonic seconds (the program's: a continuous clock from a fixed origin);
    // `clock`: the wall-clock now.
    TickingStopwatchService(std::function<double()> tick, std::function<WallTime()> clock);

    void toggle() override;
    void refreshTickAnchor() override;
    double tick() const override { return tick_(); }

    // Seconds on the continuous clock (CLOCK_BOOTTIME, which counts through sleep) since the
    // first call in the process.
    static double continuousTick();

private:
    std::function<double()> tick_;
    std::function<WallTime()> clock_;
};

}  // namespace korvane
