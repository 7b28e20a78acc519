#pragma once

// BatteryService: the one battery service, which reads the computer's battery and its
// accessories' batteries for the island's Battery page, its band button and the Home widget.
// It publishes the latest reading of each, only when it changed. The battery subsystem provides
// the implementation; callers take the service by reference, so tests use the sim in testing/.
//
// Main thread.

#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "tools/battery/battery_accessory.h"

namespace korvane {

class BatteryService {
public:
    virtual ~BatteryService() = default;

    // The computer's battery; none before the first reading and on a computer without one.
    Observable<std::optional<ComputerBattery>> computer;
    // The accessories with a battery, in display order.
    Observable<std::vector<BatteryAccessory>> accessories;

    // Reads the current battery snapshot and republishes only the parts that changed.
    virtual void refresh() = 0;
    // Reads now and again every `period`, until the token goes.
    [[nodiscard]] virtual Subscription poll(Duration period) = 0;

    // A reading of the computer's battery exists, or at least one accessory reports a battery.
    bool hasAnyBattery() const { return computer.get().has_value() || !accessories.get().empty(); }
};

}  // namespace korvane
