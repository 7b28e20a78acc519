#pragma once

// What the system-monitor page's cards and tiles show, decided from the monitor's snapshot and
// history: every text, badge, colour role, meter fraction and row of the CPU and memory cards, the
// network, disk and power tiles and the top-apps card. Plain C++ over the monitor's values; the
// page model (system_monitor_page_model.h) hands them to QML. Texts follow the process's locale.
// Pure; main thread in the program.

#include <optional>
#include <string>
#include <vector>

#include "tools/system_monitor/system_snapshot.h"

namespace korvane {

// The monitor page's fixed colours, by role.
enum class MonitorColour {
    appsBlue,
    wiredOrange,
    compressedGreen,
    statusGreen,
    statusAmber,
    statusOrange,
    statusRed,
    meterWhite,  // white at 85 %: the plain meters' fill
};

struct MonitorBadge {
    std::string title;
    MonitorColour colour = MonitorColour::statusGreen;
    std::string symbol;  // empty: a dot
    std::string tooltip;
};

struct CpuCard {
    std::optional<std::string> figure;  // none: "—", dimmed
    std::optional<MonitorBadge> thermal;
    std::optional<double> gpuFraction;
    std::optional<std::string> gpuText;
    std::string accessibleValue;
};
CpuCard cpuCard(const std::optional<SystemSnapshot>& snapshot);

struct MemoryCard {
    std::optional<std::string> figure;  // used memory
    std::optional<std::string> ofText;  // "of 16 GB"
    std::optional<MonitorBadge> pressure;
    double total = 1;
    std::vector<double> parts;  // apps, wired, compressed
    std::string barTooltip;
    // The legend's values: apps, wired, compressed, swap; none without memory figures.
    std::vector<std::optional<std::string>> legend;
    std::string accessibleValue;
};
MemoryCard memoryCard(const std::optional<SystemSnapshot>& snapshot);
// "Normal", "High", "Critical".
std::string memoryPressureTitle(platform::MemoryPressure pressure);

struct NetworkTile {
    std::string received;  // "—" without a rate
    std::string sent;
    std::string tooltip;  // empty without a rate
    std::string accessibleValue;
};
NetworkTile networkTile(const std::optional<TransferRate>& rate);

// Less than a tenth of the volume, or less than 20 GB, is free.
bool isAlmostFull(const StorageSpace& storage);

struct DiskTile {
    std::string freeText;
    bool almostFull = false;
    MonitorColour meter = MonitorColour::meterWhite;
    std::optional<double> fraction;  // the used share; none: a bare track
    std::string summary;             // the tooltip and the spoken value
};
DiskTile diskTile(const std::optional<StorageSpace>& storage,
                  const std::optional<TransferRate>& activity);

struct PowerTile {
    std::string draw;  // "—" without a figure
    bool fansShown = false;
    bool fansSpinning = false;
    std::string fanSpeed;  // "Off" or the fastest spinning fan
    std::string fansHelp;  // one line per fan
    std::string accessibleValue;
};
PowerTile powerTile(const std::optional<double>& power, const std::vector<FanReading>& fans);

// The tooltip of a run of cores of one kind: "Efficiency cores: 4".
std::string coreGroupHelp(CPUCoreKind kind, std::size_t count);

struct TopAppRow {
    std::string id;
    std::string name;
    bool systemProcesses = false;
    std::string instances;  // "×3", or empty for one
    std::string value;
    std::string help;
    double share = 0;  // 0...1 of the row's width
    // The application's desktop file, whose icon the row shows; none for a plain process.
    std::optional<std::string> bundleURL;
};
struct TopAppsCard {
    std::vector<SystemRanking> rankings;  // the picker's segments
    std::vector<TopAppRow> rows;          // empty: "Measuring…"
    std::string uptimeLine;
};
TopAppsCard topAppsCard(const std::optional<SystemSnapshot>& snapshot, SystemRanking ranking,
                        WallTime now);

}  // namespace korvane
