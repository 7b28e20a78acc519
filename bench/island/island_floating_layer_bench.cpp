// The island's floating layer under a burst of layout passes: each pass hands it a new measure
// (a card moving over the page) before the main queue runs. Reports the time per measure and,
// per burst, the flushes posted to the main queue and the cut-out paths published (goal: 1 each).

#include <benchmark/benchmark.h>

#include "core/scheduling/manual_scheduler.h"
#include "island/presentation/outline/island_floating_layer.h"

namespace korvane {
namespace {

void BM_FloatingLayerBurst(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    ManualExecutor mainQueue;
    IslandFloatingLayer layer(mainQueue);
    std::size_t publications = 0;
    const Subscription watch = layer.cutouts.subscribe([&](const auto&) { ++publications; });
    std::size_t flushes = 0;
    std::size_t bursts = 0;
    for (auto _ : state) {
        // Each burst ends elsewhere than the one before, so each has something to publish.
        const double start = bursts % 2 == 0 ? 100 : 300;
        for (int pass = 0; pass < burst; ++pass) {
            layer.update({Rect{0, 0, 480, 240},
                          {{{100, -16, 220, 32}, IslandFloatingShape::capsule()},
                           {{start + pass * 0.01, 110, 200, 80},
                            IslandFloatingShape::roundedRectangle(14)}}});
        }
        flushes += mainQueue.runAll();
        ++bursts;
    }
    state.SetItemsProcessed(state.iterations() * burst);
    state.counters["flushes_per_burst"] = double(flushes) / double(bursts);
    state.counters["publications_per_burst"] = double(publications) / double(bursts);
}
BENCHMARK(BM_FloatingLayerBurst)->Arg(1)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace korvane
