#pragma once

// The battery reading of the kernel's power-supply descriptions: the computer's own battery
// (type Battery, scope System or none) with its charge state from the battery's status and the
// mains and USB supplies, its time left (the kernel's estimate, else energy or charge over the
// power or current drawn), its wear figures and the power through it; and the devices' batteries
// (scope Device) as accessories. Values that are missing, not numbers or out of range leave their
// field absent; nothing here fails. Pure, any thread.

#include <vector>

#include "platform/system/power_supplies.h"
#include "tools/battery/battery_accessory.h"

namespace korvane {

BatterySnapshot batterySnapshot(const std::vector<platform::PowerSupply>& supplies,
                                bool isPowerSaverOn);

}  // namespace korvane
