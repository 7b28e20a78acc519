#include "tools/battery/reading_battery_service.h"

#include "core/scheduling/scheduler.h"
#include "platform/system/power_supplies.h"
#include "tools/battery/power_supply_snapshot.h"

namespace korvane {

ReadingBatteryService::ReadingBatteryService(platform::PowerSupplies& supplies,
                                             Scheduler& scheduler)
    : supplies_(supplies), scheduler_(scheduler) {}

void ReadingBatteryService::refresh() {
    BatterySnapshot reading = batterySnapshot(supplies_.read(), supplies_.isPowerSaverOn());
    // Observable::set publishes only a value that differs, the computer's battery first.
    computer.set(std::move(reading.computer));
    accessories.set(std::move(reading.accessories));
}

Subscription ReadingBatteryService::watch() {
    refresh();
    return supplies_.onChange([this] { refresh(); });
}

Subscription ReadingBatteryService::poll(Duration period) {
    refresh();
    return scheduler_.every(period, [this] { refresh(); });
}

}  // namespace korvane
