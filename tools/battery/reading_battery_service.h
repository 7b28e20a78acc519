#pragma once

// ReadingBatteryService: the battery service over the machine's power supplies. It holds the
// latest reading of the computer's battery and of the accessories' batteries, and publishes each
// only when it changed, so observers wake for real changes. It reads only when asked: once
// (refresh), on every change the desktop reports while a watch is held, or at a period while a
// poll is held. Main thread; `supplies` outlives the service.

#include "core/time/clock.h"
#include "core/observable.h"
#include "tools/battery/battery_service.h"

namespace korvane {

class Scheduler;
namespace platform {
class PowerSupplies;
}

class ReadingBatteryService final : public BatteryService {
public:
    ReadingBatteryService(platform::PowerSupplies& supplies, Scheduler& scheduler);

    void refresh() override;

    // Reads now and again after every change the desktop reports, until the token goes.
    [[nodiscard]] Subscription watch();
    [[nodiscard]] Subscription poll(Duration period) override;

private:
    platform::PowerSupplies& supplies_;
    Scheduler& scheduler_;
};

}  // namespace korvane
