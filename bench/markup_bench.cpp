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
#include "capture/markup/qt/markup_painter_qt.h"

namespace korvane {
namespace {

platform::PremultipliedPixels benchPicture(int width, int height) {
    platform::PremultipliedPixels pixels{
        .size = {width, height}, .bytesPerRow = width * 4, .bytes = {}};
    pixels.bytes.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            char* p = pixels.bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<char>((x + y) & 0xff);
            p[1] = static_cast<char>(y & 0xff);
            p[2] = static_cast<char>(x & 0xff);
            p[3] = static_cast<char>(0xff);
        }
    return pixels;
}

// Item i of a document spread over the picture, cycling through seven kinds.
MarkupItem benchItem(int i, int width, int height) {
    const double x = (i * 97) % (width - 300) + 20;
    const double y = (i * 61) % (height - 200) + 20;
    const MarkupStyle style{kAllMarkupColors[static_cast<std::size_t>(i) % 8],
                            kAllMarkupWeights[static_cast<std::size_t>(i) % 3]};
    MarkupKind kind;
    switch (i % 7) {
        case 0:
            kind = MarkupRectangle{{x, y, 180, 90}};
            break;
        case 1:
            kind = MarkupArrow{{x, y}, {x + 200, y + 80}};
            break;
        case 2:
            kind = MarkupText{{x, y}, "Shadowed text"};
            break;
        case 3:
            kind = MarkupRedact{{x, y, 160, 60}};
            break;
        case 4: {
            MarkupPen pen;
            for (int p = 0; p < 24; ++p)
                pen.points.push_back({x + p * 8, y + (p % 5) * 6});
            kind = pen;
            break;
        }
        case 5:
            kind = MarkupStep{{x + 20, y + 20}, i};
            break;
        default:
            kind = MarkupHighlight{{x, y, 220, 30}};
            break;
    }
    return {.id = Uuid::random(), .kind = kind, .style = style};
}

void renderScreenshot(benchmark::State& state) {
    const int width = 2880;
    const int height = 1800;
    const platform::PremultipliedPixels source = benchPicture(width, height);
    MarkupDocument document;
    for (int i = 0; i < state.range(0); ++i)
        document.items.push_back(benchItem(i, width, height));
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
        document.items.push_back(benchItem(i, 2880, 1800));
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
