#include "island/views/system_monitor/system_monitor_cards.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/localized.h"
#include "tools/system_monitor/monitor_value_text.h"

namespace korvane {
namespace {

using platform::MemoryPressure;

constexpr const char* kDash = "\u2014";
constexpr double kSpinningRpm = 100;

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty())
            out += separator;
        out += part;
    }
    return out;
}

std::string rowValue(SystemRanking ranking, const AppUsage& row) {
    switch (ranking) {
        case SystemRanking::cpu:
            return loadPercentText(row.cpu);
        case SystemRanking::memory:
            return memoryText(row.memory);
        case SystemRanking::energy:
            return row.power ? powerText(*row.power) : kDash;
    }
    return kDash;
}

std::string rowHelp(const AppUsage& row) {
    if (row.kind == AppUsage::Kind::systemProcesses) {
        return localized(
            "SystemMonitorCards",
            "Linux itself: the kernel, the display server and the other system processes, "
            "counted together.");
    }
    std::vector<std::string> parts{
        fmt::format(fmt::runtime(localized("SystemMonitorCards", "CPU: {}")),
                    loadPercentText(row.cpu)),
        fmt::format(fmt::runtime(localized("SystemMonitorCards", "Memory: {}")),
                    memoryText(row.memory))};
    if (row.power)
        parts.push_back(fmt::format(fmt::runtime(localized("SystemMonitorCards", "Energy: {}")),
                                    powerText(*row.power)));
    if (row.processCount >= 2)
        parts.push_back(fmt::format(fmt::runtime(localized("SystemMonitorCards", "Processes: {}")),
                                    row.processCount));
    return row.name + "\n" + joined(parts, " \u00b7 ");
}

}  // namespace

CpuCard cpuCard(const std::optional<SystemSnapshot>& snapshot) {
    CpuCard card;
    std::vector<std::string> spoken;
    if (snapshot && snapshot->cpu) {
        card.figure = percentText(snapshot->cpu->total);
        spoken.push_back(*card.figure);
    }
    if (snapshot && snapshot->gpu) {
        card.gpuFraction = *snapshot->gpu;
        card.gpuText = percentText(*snapshot->gpu);
        spoken.push_back(
            fmt::format(fmt::runtime(localized("SystemMonitorCards", "GPU {}")), *card.gpuText));
    }
    if (snapshot) {
        const ThermalLevel level = snapshot->thermal;
        MonitorBadge badge;
        badge.title = thermalLevelTitle(level);
        switch (level) {
            case ThermalLevel::nominal:
                badge.colour = MonitorColour::statusGreen;
                badge.symbol = "thermometer.low";
                break;
            case ThermalLevel::fair:
                badge.colour = MonitorColour::statusAmber;
                badge.symbol = "thermometer.medium";
                break;
            case ThermalLevel::serious:
                badge.colour = MonitorColour::statusOrange;
                badge.symbol = "thermometer.high";
                break;
            case ThermalLevel::critical:
                badge.colour = MonitorColour::statusRed;
                badge.symbol = "thermometer.high";
                break;
        }
        badge.tooltip =
            level >= ThermalLevel::serious
                ? localized("SystemMonitorCards",
                            "This computer is running hot, and Linux is slowing it down "
                            "to cool it.")
                : fmt::format(fmt::runtime(localized("SystemMonitorCards", "Thermal state: {}")),
                              badge.title);
        spoken.push_back(fmt::format(
            fmt::runtime(localized("SystemMonitorCards", "Thermal state: {}")), badge.title));
        card.thermal = std::move(badge);
    }
    card.accessibleValue = joined(spoken, ", ");
    return card;
}

std::string memoryPressureTitle(MemoryPressure pressure) {
    switch (pressure) {
        case MemoryPressure::normal:
            return localized("SystemMonitorCards", "Normal");
        case MemoryPressure::warning:
            return localized("SystemMonitorCards", "High");
        case MemoryPressure::critical:
            return localized("SystemMonitorCards", "Critical");
    }
    return localized("SystemMonitorCards", "Normal");
}

MemoryCard memoryCard(const std::optional<SystemSnapshot>& snapshot) {
    MemoryCard card;
    card.parts = {0, 0, 0};
    card.legend = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (!snapshot || !snapshot->memory) {
        card.accessibleValue = kDash;
        return card;
    }
    const MemoryUsage& memory = *snapshot->memory;
    const std::uint64_t used = memory.app + memory.wired + memory.compressed;
    card.figure = memoryText(used);
    card.ofText = fmt::format(fmt::runtime(localized("SystemMonitorCards", "of {}")),
                              memoryText(memory.physical));
    MonitorBadge badge;
    badge.title = memoryPressureTitle(memory.pressure);
    badge.colour = memory.pressure == MemoryPressure::normal    ? MonitorColour::statusGreen
                   : memory.pressure == MemoryPressure::warning ? MonitorColour::statusAmber
                                                                : MonitorColour::statusRed;
    badge.tooltip = fmt::format(
        fmt::runtime(localized(
            "SystemMonitorCards",
            "Memory pressure: {}. Pressure, not the amount used, says whether this computer has "
            "enough memory \u2014 Linux keeps the rest busy as cache on purpose.")),
        badge.title);
    card.pressure = std::move(badge);
    card.total = static_cast<double>(memory.physical);
    card.parts = {static_cast<double>(memory.app), static_cast<double>(memory.wired),
                  static_cast<double>(memory.compressed)};
    card.barTooltip = fmt::format(
        fmt::runtime(localized(
            "SystemMonitorCards",
            "Cached files: {} \u2014 memory Linux gives back the moment an app needs it")),
        memoryText(memory.cached));
    card.legend = {memoryText(memory.app), memoryText(memory.wired), memoryText(memory.compressed),
                   memoryText(memory.swapUsed)};
    card.accessibleValue =
        fmt::format(fmt::runtime(localized("SystemMonitorCards", "{} of {} used, pressure {}")),
                    *card.figure, memoryText(memory.physical), card.pressure->title);
    return card;
}

NetworkTile networkTile(const std::optional<TransferRate>& rate) {
    NetworkTile tile;
    if (!rate) {
        tile.received = kDash;
        tile.sent = kDash;
        tile.accessibleValue = kDash;
        return tile;
    }
    tile.received = transferRateText(rate->incoming);
    tile.sent = transferRateText(rate->outgoing);
    tile.tooltip =
        fmt::format(fmt::runtime(localized("SystemMonitorCards", "Received {} \u00b7 Sent {}")),
                    tile.received, tile.sent);
    tile.accessibleValue = tile.tooltip;
    return tile;
}

bool isAlmostFull(const StorageSpace& storage) {
    return storage.available < storage.total / 10 || storage.available < 20'000'000'000;
}

DiskTile diskTile(const std::optional<StorageSpace>& storage,
                  const std::optional<TransferRate>& activity) {
    DiskTile tile;
    std::vector<std::string> lines;
    if (storage) {
        tile.almostFull = isAlmostFull(*storage);
        tile.meter = tile.almostFull ? MonitorColour::statusAmber : MonitorColour::meterWhite;
        tile.freeText = fmt::format(fmt::runtime(localized("SystemMonitorCards", "{} free")),
                                    fileSizeText(storage->available));
        if (storage->total < 1) {
            tile.fraction = 0;
        } else {
            const double total = static_cast<double>(storage->total);
            tile.fraction =
                std::clamp((total - static_cast<double>(storage->available)) / total, 0.0, 1.0);
        }
        if (tile.almostFull)
            lines.push_back(localized("SystemMonitorCards", "Almost Full"));
        lines.push_back(
            fmt::format(fmt::runtime(localized("SystemMonitorCards", "{} available of {}")),
                        fileSizeText(storage->available), fileSizeText(storage->total)));
    } else {
        tile.freeText = kDash;
    }
    if (activity) {
        lines.push_back(fmt::format(
            fmt::runtime(localized("SystemMonitorCards", "Reading {} \u00b7 Writing {}")),
            transferRateText(activity->incoming), transferRateText(activity->outgoing)));
    }
    tile.summary = joined(lines, "\n");
    return tile;
}

PowerTile powerTile(const std::optional<double>& power, const std::vector<FanReading>& fans) {
    PowerTile tile;
    tile.draw = power ? powerText(*power) : kDash;
    std::optional<double> fastest;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < fans.size(); ++i) {
        const bool spinning = fans[i].rpm >= kSpinningRpm;
        if (spinning)
            fastest = std::max(fastest.value_or(0), fans[i].rpm);
        lines.push_back(fmt::format(
            fmt::runtime(localized("SystemMonitorCards", "Fan {}: {}")), i + 1,
            spinning ? fanSpeedText(fans[i].rpm) : localized("SystemMonitorCards", "Off")));
    }
    tile.fansShown = !fans.empty();
    tile.fansSpinning = fastest.has_value();
    tile.fanSpeed = fastest ? fanSpeedText(*fastest) : localized("SystemMonitorCards", "Off");
    tile.fansHelp = joined(lines, "\n");
    std::vector<std::string> spoken;
    if (power)
        spoken.push_back(tile.draw);
    if (tile.fansShown)
        spoken.push_back(fastest ? fanSpeedText(*fastest)
                                 : localized("SystemMonitorCards", "Fans off"));
    tile.accessibleValue = joined(spoken, ", ");
    return tile;
}

std::string coreGroupHelp(CPUCoreKind kind, std::size_t count) {
    switch (kind) {
        case CPUCoreKind::efficiency:
            return fmt::format(
                fmt::runtime(localized("SystemMonitorCards", "Efficiency cores: {}")), count);
        case CPUCoreKind::performance:
            return fmt::format(
                fmt::runtime(localized("SystemMonitorCards", "Performance cores: {}")), count);
        case CPUCoreKind::unknown:
            break;
    }
    return fmt::format(fmt::runtime(localized("SystemMonitorCards", "Cores: {}")), count);
}

TopAppsCard topAppsCard(const std::optional<SystemSnapshot>& snapshot, SystemRanking ranking,
                        WallTime now) {
    TopAppsCard card;
    const bool measuresEnergy =
        !snapshot || std::any_of(snapshot->apps.begin(), snapshot->apps.end(),
                                 [](const AppUsage& row) { return row.power.has_value(); });
    card.rankings = {SystemRanking::cpu, SystemRanking::memory};
    if (measuresEnergy)
        card.rankings.push_back(SystemRanking::energy);
    if (!snapshot)
        return card;
    const std::vector<AppUsage> rows = snapshot->topApps(ranking, 5);
    double peak = 0;
    for (const AppUsage& row : rows)
        peak = std::max(peak, rankingMetric(ranking, row));
    for (const AppUsage& row : rows) {
        TopAppRow shown;
        shown.id = row.id;
        shown.name = row.name;
        shown.systemProcesses = row.kind == AppUsage::Kind::systemProcesses;
        if (row.instances >= 2)
            shown.instances = "\u00d7" + std::to_string(row.instances);
        shown.value = rowValue(ranking, row);
        shown.help = rowHelp(row);
        const double share = peak > 0 ? rankingMetric(ranking, row) / peak : 0;
        shown.share = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0;
        shown.bundleURL = row.bundleURL;
        card.rows.push_back(std::move(shown));
    }
    if (snapshot->bootTime) {
        const double seconds = std::chrono::duration<double>(now - *snapshot->bootTime).count();
        card.uptimeLine = fmt::format(fmt::runtime(localized("SystemMonitorCards", "Uptime: {}")),
                                      uptimeText(seconds));
    }
    return card;
}

}  // namespace korvane
