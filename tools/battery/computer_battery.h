#pragma once

// ComputerBattery: one reading of the computer's own battery. A computer without a battery yields
// none. Plain value, any thread.

#include <optional>

namespace korvane {

enum class BatteryChargeState { discharging, charging, charged, notCharging };

struct ComputerBattery {
    int percent = 0;  // charge in per cent
    BatteryChargeState state = BatteryChargeState::discharging;
    // Minutes to empty while discharging or to full while charging; absent without an estimate.
    std::optional<int> minutesRemaining;

    bool operator==(const ComputerBattery&) const = default;
};

}  // namespace korvane
