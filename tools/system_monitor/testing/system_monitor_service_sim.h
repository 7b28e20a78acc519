#pragma once

// SystemMonitorServiceSim: a SystemMonitorService for tests and previews: it reads nothing; a
// test sets `snapshot` and `history` itself and sees how many runs are held.

#include "tools/system_monitor/system_monitor_service.h"

namespace korvane::testing {

class SystemMonitorServiceSim final : public SystemMonitorService {
public:
    Subscription monitor() override {
        ++runs;
        ++heldRuns;
        return Subscription([this] { --heldRuns; });
    }

    int runs = 0;
    int heldRuns = 0;
};

}  // namespace korvane::testing
