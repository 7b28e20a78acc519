#pragma once

// ComputerBattery: one reading of the computer's own battery, with its wear figures
// (BatteryHealth). A computer without a battery yields none. Plain values, any thread.

#include <cstdint>
#include <optional>

namespace korvane {

enum class BatteryChargeState { discharging, charging, charged, notCharging };

struct BatteryHealth {
    std::optional<std::int64_t> cycleCount;
    std::optional<std::int64_t> designCycleCount;  // above 0 when present
    // Full-charge capacity now and when new, in the battery controller's unit.
    std::optional<std::int64_t> nominalCapacity;
    std::optional<std::int64_t> designCapacity;
    // The battery reports a condition, or rates itself as poor.
    bool needsService = false;

    bool operator==(const BatteryHealth&) const = default;

    // The capacity now in per cent of the design capacity, rounded, at most 100; none unless
    // both capacities are known and above 0.
    std::optional<int> capacityPercent() const;
};

struct ComputerBattery {
    int percent = 0;  // charge in per cent, 0 to 100
    BatteryChargeState state = BatteryChargeState::discharging;
    // Minutes to empty while discharging or to full while charging, 1 to 5999; absent without an
    // estimate and always absent while charged or not charging.
    std::optional<int> minutesRemaining;
    bool isLowPowerMode = false;  // the power-saving profile is on
    BatteryHealth health{};
    // Power through the battery in watts, negative while it discharges.
    std::optional<double> batteryWatts{};
    // The power supply's rating in watts, at least 1; absent while discharging.
    std::optional<std::int64_t> adapterWatts{};

    bool operator==(const ComputerBattery&) const = default;
};

}  // namespace korvane
