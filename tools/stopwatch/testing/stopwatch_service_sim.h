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
    double tick() const override { return now; }

    int anchorRefreshes = 0;
    double now = 0;
};

}  // namespace korvane::testing
