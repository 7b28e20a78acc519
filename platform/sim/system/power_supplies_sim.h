#pragma once

// PowerSuppliesSim: power supplies a test sets (`supplies`, `powerSaver`) and changes with
// change(), which tells every handler at once. Counts the reads. Deterministic.

#include <functional>
#include <memory>
#include <vector>

#include "platform/system/power_supplies.h"

namespace korvane::platform {

class PowerSuppliesSim final : public PowerSupplies {
public:
    std::vector<PowerSupply> read() override {
        ++reads;
        return supplies;
    }
    bool isPowerSaverOn() override { return powerSaver; }
    Subscription onChange(std::function<void()> handler) override {
        return changes_.subscribe([handler = std::move(handler)](const int&) { handler(); });
    }

    // Replaces the supplies and tells the handlers.
    void change(std::vector<PowerSupply> next) {
        supplies = std::move(next);
        changes_.assign(changes_.get() + 1);
    }

    std::vector<PowerSupply> supplies;
    bool powerSaver = false;
    int reads = 0;

private:
    Observable<int> changes_{0};
};

}  // namespace korvane::platform
