#pragma once

// StopwatchService: the one stopwatch, which the island's tool button, strip and widget show. It
// counts on a monotonic tick (continuous: it keeps counting while the computer sleeps) and keeps
// its state in memory only. The program's form is TickingStopwatchService
// (ticking_stopwatch_service.h); callers take the service by reference, so tests use the sim in
// testing/.
//
// Main thread.

#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"
#include "tools/stopwatch/stopwatch.h"

namespace korvane {

class StopwatchService {
public:
    virtual ~StopwatchService() = default;

    // Settable: the island resets it to a stopwatch with nothing banked.
    Observable<Stopwatch> stopwatch;
    // While it runs, the wall-clock moment from which views redraw once a second, placed so that
    // each redraw falls where the shown whole second changes; none while stopped.
    Observable<std::optional<WallTime>> tickAnchor;

    // Stops a running stopwatch (banking its lap) or starts a stopped one, then refreshes the
    // tick anchor.
    virtual void toggle() = 0;
    // Republishes the anchor the views tick from (none while stopped).
    virtual void refreshTickAnchor() = 0;
    // The monotonic now, in seconds, that `stopwatch.startedAt` counts on.
    virtual double tick() const = 0;

    // Seconds the stopwatch shows now.
    double elapsed() const { return stopwatch.get().elapsed(tick()); }
};

}  // namespace korvane
