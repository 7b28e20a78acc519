// The system monitor's history chart: 90 seconds of history made into the sparkline's geometry
// and painted the way the island draws it (goal under 1 ms per drawing), and the geometry alone. The network chart is the
// heaviest, with two series over each other; the history holds a point per monitor reading (one
// every 2 s) or, at the densest, one a second, with a gap that breaks each series into two runs.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <cmath>

#include "island/views/system_monitor/monitor_drawing.h"
#include "island/views/system_monitor/sparkline_painting.h"
#include "tools/system_monitor/system_history.h"

namespace korvane {
namespace {

// 90 seconds of readings `pace` seconds apart, traffic rising and falling, none for 10 s midway.
SystemHistory ninetySeconds(double pace) {
    SystemHistory history;
    for (double t = 1000; t <= 1000 + SystemHistory::kSpan; t += pace) {
        if (t > 1040 && t < 1050)
            continue;
        const double wave = 1 + std::sin(t / 7);
        history.append({.time = t,
                        .cpu = 0.2 + 0.3 * wave,
                        .received = 40'000 * wave + 5'000,
                        .sent = 12'000 * wave,
                        .power = 6 + 3 * wave});
    }
    return history;
}

void BM_SparklineOfNinetySecondsDrawn(benchmark::State& state) {
    const double pace = static_cast<double>(state.range(0));
    const SystemHistory history = ninetySeconds(pace);
    // Larger than the System page's largest chart (the CPU card's, 30 points high), on a screen
    // of device pixel ratio 2.
    constexpr double width = 300;
    constexpr double height = 40;
    QImage canvas(QSize(int(width * 2), int(height * 2)), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    const QList<QColor> colours{QColor(10, 132, 255), QColor(255, 159, 10)};
    const QColor track(255, 255, 255, 20);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        paintSparkline(painter, sparklineOf(history, SparklineChart::network, width, height),
                       colours, track);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["points"] = static_cast<double>(history.points.size());
    state.counters["goal_ms"] = 1;
}
BENCHMARK(BM_SparklineOfNinetySecondsDrawn)
    ->ArgName("pace_s")
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The geometry alone, which runs on every redraw before any painting.
void BM_SparklineOfNinetySecondsGeometry(benchmark::State& state) {
    const SystemHistory history = ninetySeconds(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sparklineOf(history, SparklineChart::network, 300, 40));
}
BENCHMARK(BM_SparklineOfNinetySecondsGeometry)
    ->ArgName("pace_s")
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
