#include "island/tools/battery/battery_card_content.h"

#include <cmath>

#include "core/format/number_text.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "island/tools/battery/battery_texts.h"

namespace korvane {

std::optional<BatteryTag> batteryCardTag(const ComputerBattery& battery) {
    if (battery.health.needsService)
        return BatteryTag{localized("IslandBatteryPage", "Service Recommended"),
                          "exclamationmark.triangle.fill", BatteryInk::orange};
    if (battery.isLowPowerMode)
        return BatteryTag{localized("IslandBatteryPage", "Low Power Mode"), std::nullopt,
                          BatteryInk::yellow};
    return std::nullopt;
}

std::array<BatteryStat, 3> batteryCardStats(const ComputerBattery& battery,
                                            std::string_view locale) {
    const BatteryHealth& health = battery.health;
    BatteryStat capacity{.label = localized("IslandBatteryPage", "Maximum Capacity")};
    if (const auto percent = health.capacityPercent())
        capacity.value = formatPercent(*percent, locale);

    BatteryStat cycles{.label = localized("IslandBatteryPage", "Cycle Count")};
    if (health.cycleCount) {
        cycles.value = formatInteger(*health.cycleCount, locale);
        if (health.designCycleCount)
            cycles.total = formatInteger(*health.designCycleCount, locale);
    }

    BatteryStat power;
    if (battery.state == BatteryChargeState::discharging) {
        power.label = localized("IslandBatteryPage", "Power Draw");
        if (battery.batteryWatts && *battery.batteryWatts < 0)
            power.value = formatWatts(std::fabs(*battery.batteryWatts), 1, locale);
    } else {
        power.label = localized("IslandBatteryPage", "Power Adapter");
        power.value = battery.adapterWatts
                          ? formatWatts(static_cast<double>(*battery.adapterWatts), 0, locale)
                          : localized("IslandBatteryPage", "Connected");
    }
    return {capacity, cycles, power};
}

std::string batteryReadingText(const ComputerBattery& battery, std::string_view locale) {
    return formatPercent(battery.percent, locale) + ", " + batteryStatusLine(battery, locale);
}

std::string batteryButtonHelp(const std::optional<ComputerBattery>& battery, bool showsReading,
                              std::string_view locale) {
    if (!battery)
        return localized("IslandBatteryPage", "Battery");
    return showsReading ? batteryStatusLine(*battery, locale)
                        : batteryReadingText(*battery, locale);
}

}  // namespace korvane
