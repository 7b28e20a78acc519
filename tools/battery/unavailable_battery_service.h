#pragma once

// UnavailableBatteryService: the battery service where no batteries can be read: there is no
// battery to show, and a poll reads nothing. It records nothing. Main thread.

#include "tools/battery/battery_service.h"

namespace korvane {

class UnavailableBatteryService final : public BatteryService {
public:
    void refresh() override {}
    [[nodiscard]] Subscription poll(Duration) override { return {}; }
};

}  // namespace korvane
