#pragma once

// BatteryServiceSim: a BatteryService for tests that counts refreshes and the polls it holds.
// It has a computer battery at 80 % unless a test says otherwise (`computer`, `accessories`);
// a refresh publishes `nextComputer` and `nextAccessories` when a test set them.

#include <optional>
#include <vector>

#include "tools/battery/battery_service.h"

namespace korvane::testing {

class BatteryServiceSim final : public BatteryService {
public:
    BatteryServiceSim() { computer.set(ComputerBattery{.percent = 80}); }

    void refresh() override {
        ++refreshes;
        if (nextComputer)
            computer.set(*nextComputer);
        if (nextAccessories)
            accessories.set(*nextAccessories);
    }
    [[nodiscard]] Subscription poll(Duration period) override {
        refresh();
        polls.push_back(period);
        ++pollsHeld;
        return Subscription([this] { --pollsHeld; });
    }

    int refreshes = 0;
    std::vector<Duration> polls;
    int pollsHeld = 0;
    std::optional<std::optional<ComputerBattery>> nextComputer;
    std::optional<std::vector<BatteryAccessory>> nextAccessories;
};

}  // namespace korvane::testing
