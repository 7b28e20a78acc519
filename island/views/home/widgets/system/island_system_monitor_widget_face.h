#pragma once

// The System Monitor widget's face: two meters, the processor's load and the memory in use (its
// bar coloured by the memory pressure, its tooltip the used and physical memory with the
// pressure's name), and at the medium size the three applications busiest on the processor.
// Without a reading a meter shows "—" over an empty white bar. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/system_monitor/system_snapshot.h"

namespace korvane {

struct IslandMonitorMeterFace {
    // The bar's fill colour: white, or the memory pressure's green, amber or red.
    enum class Colour { white, green, amber, red };

    // The share of the bar to fill as read; none without a reading.
    std::optional<double> fraction;
    // The figure right of the title; none without a reading (the meter shows "—").
    std::optional<std::string> value;
    Colour colour = Colour::white;
    std::string help;
    std::string accessibleValue;

    bool operator==(const IslandMonitorMeterFace&) const = default;
};

struct IslandMonitorAppLine {
    std::string id;
    std::string name;
    // "gearshape.2.fill" for the System Processes row, else "terminal.fill".
    std::string symbol;
    bool dimmed = false;
    std::string cpu;
    // The application's desktop file, whose icon shows in the symbol's place; none for a plain
    // process and the System Processes row.
    std::optional<std::string> bundleURL;

    bool operator==(const IslandMonitorAppLine&) const = default;
};

struct IslandSystemMonitorWidgetFace {
    IslandMonitorMeterFace cpu;
    IslandMonitorMeterFace memory;
    // At most three, busiest first; empty without a snapshot.
    std::vector<IslandMonitorAppLine> apps;

    bool operator==(const IslandSystemMonitorWidgetFace&) const = default;
};

inline constexpr std::size_t kIslandMonitorWidgetApps = 3;

// `locale` is an ICU locale id, empty for the process's.
IslandSystemMonitorWidgetFace islandSystemMonitorWidgetFace(
    const std::optional<SystemSnapshot>& snapshot, std::string_view locale = {});

// The share of a meter's bar that fills: none, a negative share or not a number fill nothing,
// more than the whole fills it all.
double islandMeterFill(std::optional<double> fraction);

// The memory counted as used (applications, wired and compressed) as a share of the physical
// memory, at most 1; 0 without physical memory.
double islandMemoryFraction(const MemoryUsage& memory);

}  // namespace korvane
