#pragma once

// PictureBatteryService: the battery of a picture: a laptop's at 76 % on battery, or none. Set
// once; a poll reads nothing new.

#include "tools/battery/battery_service.h"

namespace korvane::app {

class PictureBatteryService final : public BatteryService {
public:
    explicit PictureBatteryService(bool present) {
        if (present)
            computer.set(ComputerBattery{.percent = 76, .minutesRemaining = 214});
    }
    void refresh() override {}
    [[nodiscard]] Subscription poll(Duration) override { return {}; }
};

}  // namespace korvane::app
