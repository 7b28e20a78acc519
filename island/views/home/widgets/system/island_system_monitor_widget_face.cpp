#include "island/views/home/widgets/system/island_system_monitor_widget_face.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/localized.h"
#include "island/views/system_monitor/system_monitor_cards.h"
#include "tools/system_monitor/monitor_value_text.h"

namespace korvane {
namespace {

constexpr const char* kMonitorWidgetNoReading = "\u2014";

IslandMonitorMeterFace::Colour pressureColour(MemoryPressure pressure) {
    switch (pressure) {
        case MemoryPressure::normal:
            return IslandMonitorMeterFace::Colour::green;
        case MemoryPressure::warning:
            return IslandMonitorMeterFace::Colour::amber;
        case MemoryPressure::critical:
            return IslandMonitorMeterFace::Colour::red;
    }
    return IslandMonitorMeterFace::Colour::green;
}

}  // namespace

double islandMeterFill(std::optional<double> fraction) {
    if (!fraction || std::isnan(*fraction) || *fraction < 0)
        return 0;
    return std::min(*fraction, 1.0);
}

double islandMemoryFraction(const MemoryUsage& memory) {
    if (memory.physical == 0)
        return 0;
    const double used = static_cast<double>(memory.app) + static_cast<double>(memory.wired) +
                        static_cast<double>(memory.compressed);
    return std::min(used / static_cast<double>(memory.physical), 1.0);
}

IslandSystemMonitorWidgetFace islandSystemMonitorWidgetFace(
    const std::optional<SystemSnapshot>& snapshot, std::string_view locale) {
    IslandSystemMonitorWidgetFace face;
    face.cpu.accessibleValue = kMonitorWidgetNoReading;
    face.memory.accessibleValue = kMonitorWidgetNoReading;
    if (!snapshot)
        return face;
    if (snapshot->cpu) {
        face.cpu.fraction = snapshot->cpu->total;
        face.cpu.value = percentText(snapshot->cpu->total, locale);
        face.cpu.accessibleValue = *face.cpu.value;
    }
    if (const auto& memory = snapshot->memory) {
        const double fraction = islandMemoryFraction(*memory);
        face.memory.fraction = fraction;
        face.memory.value = percentText(fraction, locale);
        face.memory.colour = pressureColour(memory->pressure);
        face.memory.help = fmt::format(
            fmt::runtime(localized("IslandSystemMonitorWidget", "{} of {} used, pressure {}")),
            memoryText(memory->app + memory->wired + memory->compressed, locale),
            memoryText(memory->physical, locale), memoryPressureTitle(memory->pressure));
        face.memory.accessibleValue = face.memory.help;
    }
    for (const AppUsage& row : snapshot->topApps(SystemRanking::cpu, kIslandMonitorWidgetApps)) {
        const bool system = row.kind == AppUsage::Kind::systemProcesses;
        face.apps.push_back({row.id, row.name, system ? "gearshape.2.fill" : "terminal.fill",
                             system, loadPercentText(row.cpu, locale), row.bundleURL});
    }
    return face;
}

}  // namespace korvane
