#pragma once

// StopwatchServiceSim: a StopwatchService for tests that toggles at `now` and counts tick-anchor
// refreshes.

#include "tools/stopwatch/stopwatch_service.h"

namespace korvane::testing {

class StopwatchServiceSim final : public StopwatchService {
public:
    void toggle() override {
        stopwatch.set(stopwatch.get().toggled(now));
        refreshTickAnchor();
    }
    void refreshTickAnchor() override { ++anchorRefreshes; }

    int anchorRefreshes = 0;
    WallTime now{};
};

}  // namespace korvane::testing
