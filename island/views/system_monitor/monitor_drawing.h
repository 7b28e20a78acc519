#pragma once

// The geometry of the system-monitor page's drawings: the per-core bars, the stacked memory bar,
// the thin meter and the history sparkline, computed from their values and their own size. Pure;
// the painted items (island_monitor_drawing_items.h) draw what these give.

#include <optional>
#include <vector>

#include "platform/system/system_reading.h"
#include "tools/system_monitor/system_history.h"

namespace korvane {

struct MonitorRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const MonitorRect&) const = default;
};

struct CoreBar {
    MonitorRect track;
    MonitorRect fill;
    bool efficiency = false;  // drawn fainter
};
// The most bars the CPU card draws.
inline constexpr std::size_t kMostCoreBars = 43;

// One bar per core (past kMostCoreBars cores, neighbours share one), in runs of like kind 8 apart, bars 2 apart within a run, each between 2 and
// 10 wide, filled from the bottom by its load (at least 2 high).
std::vector<CoreBar> coreBars(const std::vector<double>& loads,
                              const std::vector<platform::CPUCoreKind>& kinds, double width,
                              double height);
// The width each core bar gets: 0 without cores.
double coreBarWidth(std::size_t cores, std::size_t groups, double width);

// One width per value: the positive ones share the bar (less 2 between neighbours) by their
// part of `total`; the others, and all of them when `total` is not positive, get 0.
std::vector<double> stackedSegmentWidths(const std::vector<double>& values, double total,
                                         double width);

// The meter's fill: as wide as the meter is high at least; none without a fraction.
std::optional<double> meterFillWidth(std::optional<double> fraction, double width, double height);

struct SparklineRun {
    std::vector<std::pair<double, double>> points;  // in the canvas, oldest first
};
struct SparklineSeries {
    std::vector<SparklineRun> runs;  // runs of at least two points
    std::optional<std::pair<double, double>> newestDot;
};
struct Sparkline {
    double baselineY = 0;  // empty without a chart
    double left = 0;
    double right = 0;
    double bottom = 0;
    std::vector<SparklineSeries> series;
    bool drawn = false;
};
// `fixedTop` set: the chart's top is that value; else the largest value of every series, at
// least `minimumTop`. The newest point stands at the right edge and 90 seconds span the width;
// runs break where two values lie more than 6 seconds apart.
Sparkline sparkline(const SystemHistory& history, const std::vector<SystemHistory::Field>& fields,
                    std::optional<double> fixedTop, double minimumTop, double width,
                    double height);

}  // namespace korvane
