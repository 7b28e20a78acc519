// Markup: flattening a 2880 x 1800 screenshot with 0, 100 and 500 items (every seventh a
// pixelated area, every seventh a text, whose shadow is the blurred mask of its glyphs) through
// the QPainter painter; the smoothed path of a pen stroke from 1,250 to 10,000 points, and the hit
// test over 125 to 1,000 items that all miss (each item tested once), both expected linear.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "capture/markup/markup_document.h"
#include "capture/markup/markup_drawing.h"
#include "capture/markup/markup_flattening.h"
#include "capture/views/markup_painter_qt.h"
#include "capture/markup/testing/markup_samples.h"

namespace korvane {
namespace {

void renderScreenshot(benchmark::State& state) {
    const int width = 2880;
    const int height = 1800;
    const platform::PremultipliedPixels source = testing::gradientPicture(width, height);
    MarkupDocument document;
    for (int i = 0; i < state.range(0); ++i)
        document.items.push_back(testing::spreadMarkupItem(i, width, height));
    const MarkupRendererQt renderer;
    for (auto _ : state) {
        auto flattened = renderDocument(document, source, 2, renderer);
        benchmark::DoNotOptimize(flattened);
    }
}
BENCHMARK(renderScreenshot)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void penPath(benchmark::State& state) {
    std::vector<Point> points;
    for (int i = 0; i < state.range(0); ++i)
        points.push_back({static_cast<double>(i % 1000), static_cast<double>(i / 1000 * 3)});
    for (auto _ : state) {
        MarkupPath path = smoothedPenPath(points);
        benchmark::DoNotOptimize(path);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(penPath)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN);

void hitTestMiss(benchmark::State& state) {
    MarkupDocument document;
    for (int i = 0; i < state.range(0); ++i)
        document.items.push_back(testing::spreadMarkupItem(i, 2880, 1800));
    const MarkupRendererQt renderer;
    for (auto _ : state) {
        const MarkupItem* hit = document.itemAt({5000, 5000}, 6, 2, renderer);
        benchmark::DoNotOptimize(hit);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(hitTestMiss)->RangeMultiplier(2)->Range(125, 1000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    // Text needs the application's fonts; no display is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
