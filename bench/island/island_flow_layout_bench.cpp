// The island's wrapping layout: the line breaking (islandFlowRows), the placement of every child
// (islandFlowPlacements) and a whole layout pass of IslandFlowLayout over real child items (a new
// width, then its polish), with 6, 50 and 500 chips of mixed widths in a 360-point row. Goal:
// linear in the number of chips; each pass reads every child's size once (the pure functions
// take the sizes read by the item in one loop).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "island/views/controls/choices/island_flow_layout.h"
#include "ui/layout/island_flow_rows.h"

namespace korvane {
namespace {

constexpr double kRowWidth = 360;
constexpr double kSpacing = 6;

std::vector<IslandFlowSize> chips(int count) {
    std::vector<IslandFlowSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        sizes.push_back({40.0 + (index * 37) % 90, 24});
    return sizes;
}

void rows(benchmark::State& state) {
    const auto sizes = chips(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(islandFlowRows(sizes, kSpacing, kRowWidth));
    state.SetComplexityN(state.range(0));
}

void placements(benchmark::State& state) {
    const auto sizes = chips(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(islandFlowPlacements(sizes, kSpacing, kRowWidth));
    state.SetComplexityN(state.range(0));
}

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "island_flow_layout_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void layoutPass(benchmark::State& state) {
    application();
    IslandFlowLayout flow;
    flow.setSpacing(kSpacing);
    std::vector<std::unique_ptr<QQuickItem>> children;
    for (const IslandFlowSize& size : chips(static_cast<int>(state.range(0)))) {
        auto child = std::make_unique<QQuickItem>();
        child->setImplicitWidth(size.width);
        child->setImplicitHeight(size.height);
        child->setParentItem(&flow);
        children.push_back(std::move(child));
    }
    flow.setWidth(kRowWidth);
    flow.ensurePolished();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        flow.setWidth(wider ? kRowWidth + 40 : kRowWidth);
        flow.ensurePolished();
    }
    benchmark::DoNotOptimize(flow.implicitHeight());
    state.SetComplexityN(state.range(0));
    children.clear();
}

BENCHMARK(rows)->Arg(6)->Arg(50)->Arg(500)->Complexity();
BENCHMARK(placements)->Arg(6)->Arg(50)->Arg(500)->Complexity();
BENCHMARK(layoutPass)->Arg(6)->Arg(50)->Arg(500)->Complexity();

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
