#pragma once

// BatteryServiceSim: a BatteryService for tests that counts refreshes and has a battery unless a
// test says otherwise.

#include "tools/battery/battery_service.h"

namespace korvane::testing {

class BatteryServiceSim final : public BatteryService {
public:
    void refresh() override { ++refreshes; }
    bool hasAnyBattery() const override { return hasBattery; }

    int refreshes = 0;
    bool hasBattery = true;
};

}  // namespace korvane::testing
