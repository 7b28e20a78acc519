// The diagram renderer over the real WebEngine page on a private X server: a cold drawing (the
// page started for it), a warm one (the page running, a diagram not drawn before), a hit in the
// memory cache and a hit in the disk cache (a renderer of a later run, its memory empty, the
// entry on disk). Goal: a disk hit under 1/20 of a warm drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <optional>

#include "assistant/diagrams/mermaid_renderer.h"
#include "core/time/clock.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/linux/web/mermaid_drawer_webengine.h"
#include "platform/testing/gui_application.h"

namespace korvane {
namespace {

constexpr const char* kFlowchart =
    "flowchart LR\n  A[Question] --> B{Known?}\n  B -->|yes| C[Answer]\n  B -->|no| D[Search]\n"
    "  D --> C\n";

MermaidRequest requestNumbered(int n) {
    return {std::string(kFlowchart) + "  C --> N" + std::to_string(n) + "[Step " +
                std::to_string(n) + "]\n",
            MermaidAppearance::dark, 13, 0};
}

bool startDesktop(benchmark::State& state) {
    // Chromium's sandbox refuses to start as root, as the benchmarks run in CI.
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    if (const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    return true;
}

// Draws `request` and waits for the answer; false when none came in a minute.
bool drawAndWait(MermaidRenderer& renderer, const MermaidRequest& request) {
    bool done = false;
    renderer.outcome(request, [&](const MermaidOutcome&) { done = true; });
    return platform::testing::processEventsUntil([&] { return done; }, 60'000);
}

struct World {
    platform::QtMainScheduler mainQueue;
    platform::PictureCodecQt codec;
    SystemClock clock;
    testing::TempFolder folder;
    std::unique_ptr<platform::MermaidDrawerWebEngine> drawer =
        std::make_unique<platform::MermaidDrawerWebEngine>(mainQueue);

    std::unique_ptr<MermaidRenderer> renderer() {
        return std::make_unique<MermaidRenderer>(
            *drawer, mainQueue, MermaidRenderer::Limits{},
            MermaidRenderer::DiskStorage{MermaidDiagramCache(folder.path() / "assistant-diagrams"),
                                         [] { return true; }, clock, codec});
    }
};

void BM_DiagramCold(benchmark::State& state) {
    if (!startDesktop(state))
        return;
    World world;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.drawer = std::make_unique<platform::MermaidDrawerWebEngine>(world.mainQueue);
        auto renderer = world.renderer();
        state.ResumeTiming();
        if (!drawAndWait(*renderer, requestNumbered(++n)))
            state.SkipWithError("no drawing");
    }
}
BENCHMARK(BM_DiagramCold)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_DiagramWarm(benchmark::State& state) {
    if (!startDesktop(state))
        return;
    World world;
    auto renderer = world.renderer();
    if (!drawAndWait(*renderer, requestNumbered(0)))
        state.SkipWithError("no drawing");
    int n = 1000;
    for (auto _ : state)
        if (!drawAndWait(*renderer, requestNumbered(++n)))
            state.SkipWithError("no drawing");
}
BENCHMARK(BM_DiagramWarm)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_DiagramMemoryHit(benchmark::State& state) {
    if (!startDesktop(state))
        return;
    World world;
    auto renderer = world.renderer();
    const MermaidRequest request = requestNumbered(1);
    if (!drawAndWait(*renderer, request))
        state.SkipWithError("no drawing");
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer->cachedOutcome(request));
}
BENCHMARK(BM_DiagramMemoryHit)->Unit(benchmark::kMicrosecond);

void BM_DiagramDiskHit(benchmark::State& state) {
    if (!startDesktop(state))
        return;
    World world;
    const MermaidRequest request = requestNumbered(2);
    if (!drawAndWait(*world.renderer(), request))
        state.SkipWithError("no drawing");
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto later = world.renderer();
        state.ResumeTiming();
        const auto outcome = later->cachedOutcome(request);
        if (!outcome || !std::holds_alternative<MermaidPicture>(*outcome)) {
            state.SkipWithError("not found on disk");
            break;
        }
        bytes = std::get<MermaidPicture>(*outcome).png.size();
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DiagramDiskHit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
