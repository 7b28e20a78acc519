#pragma once

// BluetoothOutputsSim: Bluetooth outputs a test sets and changes with change(), which tells every
// handler. Deterministic.

#include "platform/audio/bluetooth_outputs.h"

namespace korvane::platform {

class BluetoothOutputsSim final : public BluetoothOutputs {
public:
    std::vector<BluetoothOutput> outputs() override { return connected; }
    Subscription onChange(std::function<void()> changed) override {
        return changes_.subscribe([changed = std::move(changed)](const int&) { changed(); });
    }

    void change(std::vector<BluetoothOutput> next) {
        connected = std::move(next);
        changes_.assign(changes_.get() + 1);
    }

    std::vector<BluetoothOutput> connected;

private:
    Observable<int> changes_{0};
};

}  // namespace korvane::platform
