#pragma once

// WallClockChanges: tells when the wall clock was set (by hand or by time synchronisation
// stepping it) or the local time zone changed, so that a wake-up meant for a wall-clock moment
// (the next midnight) is worked out again. A change of zone is taken over by the process first,
// so that dates read after the call are in the new zone.
//
// Main thread: handlers run there, one call per change. An adapter without a source for a change
// never reports it; observing still succeeds.

#include <functional>

#include "core/observable.h"

namespace korvane::platform {

class WallClockChanges {
public:
    virtual ~WallClockChanges() = default;

    [[nodiscard]] virtual Subscription observe(std::function<void()> changed) = 0;
};

}  // namespace korvane::platform
