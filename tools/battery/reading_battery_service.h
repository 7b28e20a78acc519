#pragma once

// ReadingBatteryService: the battery service over the machine's power supplies. It holds the
// latest reading of the computer's battery and of the accessories' batteries, and publishes each
// only when it changed, so observers wake for real changes. It reads only when asked: once
// (refresh), on every change the desktop reports while a watch is held, or at a period while a
// poll is held. Main thread; `supplies` outlives the service.

#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/observable.h"
#include "tools/battery/battery_accessory.h"
#include "tools/battery/battery_service.h"

namespace korvane {

class Scheduler;
namespace platform {
class PowerSupplies;
}

class ReadingBatteryService final : public BatteryService {
public:
    ReadingBatteryService(platform::PowerSupplies& supplies, Scheduler& scheduler);

    // The computer's battery; none before the first reading and on a computer without one.
    Observable<std::optional<ComputerBattery>> computer;
    // The accessories with a battery, in display order.
    Observable<std::vector<BatteryAccessory>> accessories;

    void refresh() override;
    bool hasAnyBattery() const override;

    // Reads now and again after every change the desktop reports, until the token goes.
    [[nodiscard]] Subscription watch();
    // Reads now and again every `period`, until the token goes.
    [[nodiscard]] Subscription poll(Duration period);

private:
    platform::PowerSupplies& supplies_;
    Scheduler& scheduler_;
};

}  // namespace korvane
