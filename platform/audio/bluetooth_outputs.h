#pragma once

// BluetoothOutputs: the sound outputs connected over Bluetooth (headphones, earbuds, speakers),
// in the sound server's order, and their changes. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane::platform {

struct BluetoothOutput {
    std::string uid;   // stable while the device stays connected
    std::string name;  // for people

    bool operator==(const BluetoothOutput&) const = default;
};

class BluetoothOutputs {
public:
    virtual ~BluetoothOutputs() = default;

    // Empty when there are none or the sound server cannot be asked.
    virtual std::vector<BluetoothOutput> outputs() = 0;
    // Calls `changed` on the main thread after outputs come or go, until the token goes.
    [[nodiscard]] virtual Subscription onChange(std::function<void()> changed) = 0;
};

}  // namespace korvane::platform
