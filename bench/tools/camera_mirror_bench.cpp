// The camera mirror's picture on its way to the screen: GStreamer's test source at 1280x720 and
// 30 frames a second through the real capture pipeline (conversion to BGRx, the appsink, the
// frame feed) into the mirror's painted preview at its medium size (391 x 220) in a Qt Quick
// window drawn by the software renderer. Reported: the share of one core the process spends per
// second of pictures (the source's own drawing of its test picture included), the pictures drawn
// per second, and the time from the start to the first picture; with drawn=0 the same pipeline
// without the preview, so the difference is what the screen costs.

#include <benchmark/benchmark.h>
#include <time.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <optional>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/camera_mirror/camera_preview_item.h"
#include "platform/linux/media/camera_capture_gstreamer.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QGuiApplication& application() {
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
        static int argc = 1;
        static char name[] = "camera_mirror_bench";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void BM_CameraFramesToTheScreen(benchmark::State& state) {
    application();
    ManualScheduler mainQueue;
    platform::CameraCaptureGStreamer camera(
        mainQueue, {.testSource = "videotestsrc is-live=true pattern=ball ! "
                                  "video/x-raw,width=1280,height=720,framerate=30/1 ! identity"});
    QQuickWindow window;
    window.resize(391, 220);
    auto* preview = new CameraPreviewItem(window.contentItem());
    preview->setSize(QSizeF(391, 220));
    preview->setCornerRadius(18);
    preview->setPictureOpacity(1);
    // Without the preview the pipeline alone runs: the source, the conversion and the appsink.
    CameraFrameSource source(camera.frames());
    if (state.range(0) == 1)
        preview->setSource(&source);
    window.show();

    const auto started = std::chrono::steady_clock::now();
    std::optional<std::optional<double>> answer;
    camera.start(camera.devices().front().id,
                 [&](std::optional<double> aspect) { answer = aspect; });
    while (!answer) {
        mainQueue.runPending();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double firstPicture =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!*answer) {
        state.SkipWithError("the test source did not start");
        return;
    }
    for (auto _ : state) {
        const int paintedBefore = preview->paintedFramesForTest();
        const double cpuBefore = processSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        // The event loop sleeps between pictures, as the program's does.
        QEventLoop loop;
        QTimer::singleShot(5s, &loop, &QEventLoop::quit);
        loop.exec();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        state.counters["core_percent"] = 100 * (processSeconds() - cpuBefore) / wall;
        state.counters["pictures_per_second"] =
            (preview->paintedFramesForTest() - paintedBefore) / wall;
    }
    state.counters["first_picture_seconds"] = firstPicture;
    camera.stop();
    camera.waitForQueueForTest(5s);
}
BENCHMARK(BM_CameraFramesToTheScreen)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
