// A diagram card while its width sweeps from 300 to 1,200 points, one point at a time: how many
// drawings the card asks of the renderer. A Gantt chart should be drawn once at its first width
// and once more per 40-point step crossed (23 in all); a flowchart once, whatever the width.
// Counters: drawings per sweep, and the 40-point steps the request width crossed.

#include <benchmark/benchmark.h>

#include <set>

#include "assistant/diagrams/assistant_diagram_card.h"
#include "assistant/diagrams/mermaid_renderer.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/mermaid_drawer_sim.h"

namespace korvane {
namespace {

void widthSweep(benchmark::State& state, const char* source) {
    std::size_t drawings = 0;
    std::size_t stepsCrossed = 0;
    for (auto _ : state) {
        ManualScheduler mainQueue;
        platform::MermaidDrawerSim drawer(mainQueue);
        MermaidRenderer renderer(drawer, mainQueue);
        platform::PasteboardSim pasteboard;
        AssistantDiagramCard card({renderer, pasteboard, mainQueue, {}}, source, 13);
        card.appear();
        std::set<int> widths;
        for (int width = 300; width <= 1200; ++width) {
            card.setAvailableWidth(width);
            mainQueue.runPending();
            widths.insert(card.currentRequest().width);
        }
        benchmark::DoNotOptimize(card.showsPicture());
        drawings = drawer.drawsForTest();
        stepsCrossed = widths.size() - 1;
    }
    state.counters["drawings"] = static_cast<double>(drawings);
    state.counters["steps_crossed"] = static_cast<double>(stepsCrossed);
}
BENCHMARK_CAPTURE(widthSweep, gantt, "gantt\n  title Release\n  Schema :a1, 2026-01-05, 3d")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(widthSweep, flowchart, "flowchart LR\n  A --> B")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
