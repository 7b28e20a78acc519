// The attendee field's flow: rows and placements of 75 chips with the input last (stretched over
// the rest of its row) in the settings page's 440-point field, through the row builder the island's
// flow shares. Each chip's size is read once a pass: the sizes come in as one list, read by the
// layout item in one loop, and the count of reads is reported per pass.

#include <benchmark/benchmark.h>

#include <vector>

#include "ui/layout/island_flow_rows.h"

namespace korvane {
namespace {

constexpr double kFieldWidth = 440;
constexpr double kSpacing = 5;
constexpr double kInputMinWidth = 96;

// The children's sizes as a layout pass reads them, counting each read.
std::vector<IslandFlowSize> readChips(int count, long& reads) {
    std::vector<IslandFlowSize> sizes;
    sizes.reserve(static_cast<std::size_t>(count) + 1);
    for (int index = 0; index < count; ++index) {
        ++reads;
        sizes.push_back({30.0 + (index * 37) % 80, 20});
    }
    ++reads;
    sizes.push_back({200, 20});  // the input
    return sizes;
}

void chipFlowRows(benchmark::State& state) {
    const int chips = static_cast<int>(state.range(0));
    long reads = 0;
    long passes = 0;
    for (auto _ : state) {
        const std::vector<IslandFlowSize> sizes = readChips(chips, reads);
        benchmark::DoNotOptimize(
            chipFlowSizeThatFits(sizes, kSpacing, kInputMinWidth, kFieldWidth));
        benchmark::DoNotOptimize(chipFlowPlacements(sizes, kSpacing, kInputMinWidth, kFieldWidth));
        ++passes;
    }
    state.counters["size_reads_per_child_per_pass"] =
        static_cast<double>(reads) / static_cast<double>(passes * (chips + 1));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(chipFlowRows)->Arg(75)->Arg(750)->Complexity(benchmark::oN);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
