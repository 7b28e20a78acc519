#pragma once

// StopwatchService: the one stopwatch, which the island's strip, card and page show. The
// small-services subsystem provides the implementation; callers take the service by reference,
// so tests use the sim in testing/.
//
// Main thread.

#include "core/observable.h"
#include "tools/stopwatch/stopwatch.h"

namespace korvane {

class StopwatchService {
public:
    virtual ~StopwatchService() = default;

    // Settable: the island resets it to a stopwatch with nothing banked.
    Observable<Stopwatch> stopwatch;

    // Stops a running stopwatch (banking its lap) or starts a stopped one, then refreshes the
    // tick anchor.
    virtual void toggle() = 0;
    // Republishes the anchor the views tick from (none while stopped).
    virtual void refreshTickAnchor() = 0;
};

}  // namespace korvane
