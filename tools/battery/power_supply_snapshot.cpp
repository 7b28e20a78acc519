#include "tools/battery/power_supply_snapshot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

using platform::PowerSupply;

std::optional<std::string_view> supplyProperty(const PowerSupply& supply, std::string_view key) {
    for (const auto& [name, value] : supply.properties) {
        if (name == key)
            return std::string_view(value);
    }
    return std::nullopt;
}

std::optional<std::string> supplyText(const PowerSupply& supply, std::string_view key) {
    const auto value = supplyProperty(supply, key);
    if (!value)
        return std::nullopt;
    std::string trimmed(trimmedAscii(*value));
    if (trimmed.empty())
        return std::nullopt;
    return trimmed;
}

// A whole decimal number, or none for anything else (text, fractions, out of 64-bit range).
std::optional<std::int64_t> supplyNumber(const PowerSupply& supply, std::string_view key) {
    const auto value = supplyText(supply, key);
    if (!value)
        return std::nullopt;
    std::int64_t result = 0;
    const char* end = value->data() + value->size();
    const auto [at, error] = std::from_chars(value->data(), end, result);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return result;
}

std::optional<std::int64_t> supplyPositive(const PowerSupply& supply, std::string_view key) {
    const auto value = supplyNumber(supply, key);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

bool supplyFlag(const PowerSupply& supply, std::string_view key) {
    return supplyNumber(supply, key) == 1;
}

bool isDeviceBattery(const PowerSupply& supply) {
    return asciiLowercased(supplyText(supply, "SCOPE").value_or("")) == "device";
}

// The charge in per cent: the kernel's own figure, else energy or charge now over full.
std::optional<int> supplyPercent(const PowerSupply& supply) {
    if (const auto capacity = supplyNumber(supply, "CAPACITY")) {
        return static_cast<int>(std::clamp<std::int64_t>(*capacity, 0, 100));
    }
    for (const auto& [now, full] :
         {std::pair{"ENERGY_NOW", "ENERGY_FULL"}, std::pair{"CHARGE_NOW", "CHARGE_FULL"}}) {
        const auto current = supplyNumber(supply, now);
        const auto maximum = supplyPositive(supply, full);
        if (current && maximum) {
            const double ratio = static_cast<double>(*current) / static_cast<double>(*maximum);
            return static_cast<int>(std::clamp(std::round(ratio * 100.0), 0.0, 100.0));
        }
    }
    return std::nullopt;
}

std::optional<int> minutesInRange(double minutes) {
    if (!std::isfinite(minutes))
        return std::nullopt;
    const double rounded = std::round(minutes);
    if (rounded < 1 || rounded > 5999)
        return std::nullopt;
    return static_cast<int>(rounded);
}

// Minutes to empty (discharging) or to full (charging): the kernel's estimate in seconds, else
// what is left over the rate of flow, energy over power or charge over current.
std::optional<int> minutesLeft(const PowerSupply& supply, BatteryChargeState state) {
    const bool charging = state == BatteryChargeState::charging;
    if (state != BatteryChargeState::discharging && !charging)
        return std::nullopt;
    if (const auto seconds =
            supplyPositive(supply, charging ? "TIME_TO_FULL_NOW" : "TIME_TO_EMPTY_NOW")) {
        return minutesInRange(static_cast<double>(*seconds) / 60.0);
    }
    for (const auto& [now, full, rate] : {std::tuple{"ENERGY_NOW", "ENERGY_FULL", "POWER_NOW"},
                                          std::tuple{"CHARGE_NOW", "CHARGE_FULL", "CURRENT_NOW"}}) {
        const auto current = supplyNumber(supply, now);
        const auto flow = supplyNumber(supply, rate);
        if (!current || !flow || *flow == 0)
            continue;
        double left = static_cast<double>(*current);
        if (charging) {
            const auto maximum = supplyPositive(supply, full);
            if (!maximum)
                continue;
            left = static_cast<double>(*maximum) - left;
        }
        return minutesInRange(left / std::abs(static_cast<double>(*flow)) * 60.0);
    }
    return std::nullopt;
}

BatteryHealth batteryHealth(const PowerSupply& supply) {
    BatteryHealth health;
    health.cycleCount = supplyNumber(supply, "CYCLE_COUNT");
    if (health.cycleCount && *health.cycleCount < 0)
        health.cycleCount.reset();
    if (const auto energy = supplyPositive(supply, "ENERGY_FULL")) {
        health.nominalCapacity = energy;
        health.designCapacity = supplyPositive(supply, "ENERGY_FULL_DESIGN");
    } else {
        health.nominalCapacity = supplyPositive(supply, "CHARGE_FULL");
        health.designCapacity = supplyPositive(supply, "CHARGE_FULL_DESIGN");
    }
    const std::string condition = asciiLowercased(supplyText(supply, "HEALTH").value_or("good"));
    health.needsService = condition != "good" && condition != "unknown";
    return health;
}

// Watts through the battery, negative while it discharges: the power drawn, else voltage times
// current (microvolts and microamperes).
std::optional<double> wattsThrough(const PowerSupply& supply, BatteryChargeState state) {
    const double sign = state == BatteryChargeState::discharging ? -1.0 : 1.0;
    if (const auto power = supplyNumber(supply, "POWER_NOW")) {
        return sign * std::abs(static_cast<double>(*power)) / 1e6;
    }
    const auto voltage = supplyPositive(supply, "VOLTAGE_NOW");
    const auto current = supplyNumber(supply, "CURRENT_NOW");
    if (!voltage || !current)
        return std::nullopt;
    return sign * static_cast<double>(*voltage) / 1e6 * std::abs(static_cast<double>(*current)) /
           1e6;
}

bool feedsFromOutside(const PowerSupply& supply) {
    const std::string type = supplyText(supply, "TYPE").value_or("");
    return (type == "Mains" || type.starts_with("USB")) && supplyFlag(supply, "ONLINE");
}

// The rating of the supply that feeds the computer: its largest voltage times current, in whole
// watts, at least 1.
std::optional<std::int64_t> chargerWatts(const std::vector<PowerSupply>& supplies) {
    std::optional<std::int64_t> best;
    for (const PowerSupply& supply : supplies) {
        if (!feedsFromOutside(supply))
            continue;
        const auto volts = supplyPositive(supply, "VOLTAGE_MAX");
        const auto amps = supplyPositive(supply, "CURRENT_MAX");
        if (!volts || !amps)
            continue;
        const double watts =
            std::round(static_cast<double>(*volts) / 1e6 * static_cast<double>(*amps) / 1e6);
        if (watts < 1 || watts > 1e6)
            continue;
        best = std::max(best.value_or(0), static_cast<std::int64_t>(watts));
    }
    return best;
}

std::optional<ComputerBattery> internalBattery(const std::vector<PowerSupply>& supplies,
                                               bool isPowerSaverOn) {
    const auto found = std::find_if(supplies.begin(), supplies.end(), [](const PowerSupply& s) {
        return supplyText(s, "TYPE") == "Battery" && !isDeviceBattery(s);
    });
    if (found == supplies.end())
        return std::nullopt;
    const PowerSupply& supply = *found;
    if (supplyNumber(supply, "PRESENT") == 0)
        return std::nullopt;
    const auto percent = supplyPercent(supply);
    if (!percent)
        return std::nullopt;

    // The battery's own status decides; only an unknown one is read from the mains.
    const std::string status = asciiLowercased(supplyText(supply, "STATUS").value_or(""));
    const bool heldAtLevel = status == "not charging" ||
                             (status != "discharging" && status != "charging" && status != "full" &&
                              std::any_of(supplies.begin(), supplies.end(), feedsFromOutside));
    ComputerBattery battery;
    battery.percent = *percent;
    if (status == "full" || (heldAtLevel && *percent >= 100)) {
        battery.state = BatteryChargeState::charged;
    } else if (status == "charging") {
        battery.state = BatteryChargeState::charging;
    } else if (heldAtLevel) {
        battery.state = BatteryChargeState::notCharging;
    } else {
        battery.state = BatteryChargeState::discharging;
    }
    battery.minutesRemaining = minutesLeft(supply, battery.state);
    battery.isLowPowerMode = isPowerSaverOn;
    battery.health = batteryHealth(supply);
    battery.batteryWatts = wattsThrough(supply, battery.state);
    if (battery.state != BatteryChargeState::discharging)
        battery.adapterWatts = chargerWatts(supplies);
    return battery;
}

std::optional<BatteryAccessory> deviceAccessory(const PowerSupply& supply) {
    if (supplyText(supply, "TYPE") != "Battery" || !isDeviceBattery(supply))
        return std::nullopt;
    if (supplyNumber(supply, "PRESENT") == 0)
        return std::nullopt;
    const auto percent = supplyPercent(supply);
    if (!percent)
        return std::nullopt;
    const auto model = supplyText(supply, "MODEL_NAME");
    const auto maker = supplyText(supply, "MANUFACTURER");
    std::string name = model
                           ? (maker && !model->starts_with(*maker) ? *maker + " " + *model : *model)
                           : supply.name;
    if (name.empty())
        return std::nullopt;

    BatteryAccessory device;
    const auto serial = supplyText(supply, "SERIAL_NUMBER");
    device.id = "power-supply:" + (serial ? *serial : supply.name);
    device.name = name;
    device.kind = accessoryKind(std::nullopt, name, std::nullopt, false);
    const bool charging = asciiLowercased(supplyText(supply, "STATUS").value_or("")) == "charging";
    device.levels.push_back({BatteryAccessory::Part::whole, *percent, charging, 20});
    return device;
}

}  // namespace

BatterySnapshot batterySnapshot(const std::vector<platform::PowerSupply>& supplies,
                                bool isPowerSaverOn) {
    BatterySnapshot snapshot;
    snapshot.computer = internalBattery(supplies, isPowerSaverOn);
    for (const PowerSupply& supply : supplies) {
        if (auto device = deviceAccessory(supply))
            snapshot.accessories.push_back(std::move(*device));
    }
    std::stable_sort(snapshot.accessories.begin(), snapshot.accessories.end(),
                     BatteryAccessory::displayOrder);
    return snapshot;
}

}  // namespace korvane
