#pragma once

// PowerSupplies: the machine's power supplies as the kernel describes them: one entry per
// supply (batteries, mains, USB ports, devices' own batteries) with its properties as key/value
// texts, exactly as read. Interpreting them is the battery service's. A supply that cannot be
// read is left out; none at all gives an empty list. Main thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/observable.h"

namespace korvane::platform {

struct PowerSupply {
    std::string name;  // the kernel's name of the supply ("BAT0", "AC", "hidpp_battery_0")
    // Its properties, keys without the kernel's "POWER_SUPPLY_" prefix ("STATUS", "CAPACITY"),
    // in the order read.
    std::vector<std::pair<std::string, std::string>> properties;

    bool operator==(const PowerSupply&) const = default;
};

class PowerSupplies {
public:
    virtual ~PowerSupplies() = default;

    virtual std::vector<PowerSupply> read() = 0;
    // Whether the desktop's power-saving profile is on; false when it cannot be told.
    virtual bool isPowerSaverOn() = 0;
    // Calls `handler` on the main thread after the supplies changed (plugged in, a level moved),
    // until the token is destroyed. A burst may be told once; read() then gives the new state.
    [[nodiscard]] virtual Subscription onChange(std::function<void()> handler) = 0;
};

}  // namespace korvane::platform
