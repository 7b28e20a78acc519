#pragma once

// BatteryServiceSim: a BatteryService for tests that counts refreshes.

#include "tools/battery_service.h"

namespace korvane::testing {

class BatteryServiceSim final : public BatteryService {
public:
    void refresh() override { ++refreshes; }

    int refreshes = 0;
};

}  // namespace korvane::testing
