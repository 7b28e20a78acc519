// One frame of the markup canvas while an item is dragged, over a 2880 x 1800 screenshot at
// scale 2 with 100 items (every seventh a pixelated area, every seventh a shadowed text): the
// drag step through the controller and the Qt Quick item's paint into a 1440 x 900 view, at one
// and at two device pixels a point. The goal is at most 16 ms a frame.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "capture/markup/markup_session.h"
#include "capture/markup/testing/markup_samples.h"
#include "capture/views/markup_canvas_item.h"
#include "capture/views/markup_canvas_model.h"
#include "capture/views/markup_painter_qt.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

void canvasDragFrame(benchmark::State& state) {
    const double devicePixelRatio = static_cast<double>(state.range(0));
    platform::DefaultsDomainSim defaults("app.korvane");
    platform::PictureCodecSim codec;
    const MarkupRendererQt renderer;
    ScreenshotRecord record;
    record.pixelWidth = 2880;
    record.pixelHeight = 1800;
    record.scale = 2;
    MarkupSession session(record, testing::gradientPicture(2880, 1800),
                          {defaults, codec, renderer});
    for (int i = 0; i < 100; ++i)
        session.add(testing::spreadMarkupItem(i, 2880, 1800));
    session.setTool(MarkupTool::select);
    MarkupCanvasModel model(
        session, [] {}, [] {});
    MarkupCanvasItem item;
    item.setSize({1440, 900});
    item.setModel(&model);
    MarkupCanvasController& canvas = model.controller();
    // Press on the first rectangle's edge and drag it back and forth.
    const Point grabbed = canvas.viewPoint({20, 60});
    canvas.pointerDown({grabbed});
    QImage frame(static_cast<int>(1440 * devicePixelRatio),
                 static_cast<int>(900 * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(devicePixelRatio);
    int step = 0;
    for (auto _ : state) {
        ++step;
        canvas.pointerDragged({{grabbed.x + (step % 40), grabbed.y + (step % 25)}});
        QPainter painter(&frame);
        item.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    canvas.pointerUp({grabbed});
}
BENCHMARK(canvasDragFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
