#pragma once

// The System page's 90-second history chart for each of its kinds (CPU: the total load against a
// top of 1; Network: received, then sent over it, against at least 64 kB/s; Power: watts against
// at least 10 W) as geometry (monitor_drawing.h), and that geometry painted: a faint baseline,
// each run a line over a fading fill, a dot on each series' newest value. The painted item
// (IslandSparkline) draws with these. Main thread (painting); the geometry is pure.

#include <QColor>
#include <QList>

#include "island/views/system_monitor/monitor_drawing.h"

class QPainter;

namespace korvane {

struct SystemHistory;

// In the order of IslandSparklineItem::Chart.
enum class SparklineChart { cpu, network, power };

Sparkline sparklineOf(const SystemHistory& history, SparklineChart chart, double width,
                      double height);

// `colours` one per series (white past their end), `track` the baseline's.
void paintSparkline(QPainter& painter, const Sparkline& chart, const QList<QColor>& colours,
                    const QColor& track);

}  // namespace korvane
