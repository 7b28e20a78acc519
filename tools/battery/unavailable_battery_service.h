#pragma once

// UnavailableBatteryService: the program's battery service until it reads the batteries on this
// desktop: there is no battery to show. It records nothing. Main thread.

#include "tools/battery/battery_service.h"

namespace korvane {

class UnavailableBatteryService final : public BatteryService {
public:
    void refresh() override {}
    bool hasAnyBattery() const override { return false; }
};

}  // namespace korvane
