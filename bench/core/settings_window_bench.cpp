// The settings window on Qt's offscreen platform under Qt Quick's software renderer, as the
// journeys' desktop draws it:
//
// First show: the window made with the program's settings and opened on its General pane (the
// pane's view model as the General page's preview makes it), up to its first frame drawn, each
// time on a QML engine of its own so that nothing is loaded yet (goal: under 300 ms).
//
// Frames while a test waits: the remote engine editor testing a loopback server that takes the
// request and never answers; each of 120 frames is the main thread's whole turn (its events,
// then polish, sync and draw) while the test's spinner turns (goal: every frame under 16 ms, so
// the test never holds the window).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "bench/testing/stopwatch.h"
#include "app/root/sim_program_platform.h"
#include "app/settings_window/assistant/remote_model_edit_window.h"
#include "app/settings_window/general/general_settings_views.h"
#include "app/settings_window/settings_window.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "app/view_registry/view_registry.h"
#include "assistant/views/claude/remote_model_edit_view_model.h"
#include "core/program_instance.h"
#include "core/testing/loopback_http_server.h"
#include "platform/audio/audio_system.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using bench::Clock;
using bench::msSince;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The program's settings, registered as the shared ones the window reads its frame from.
struct ProgramSettings {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ProgramInstance<AppSettings>::Registration shared{settings, "AppSettings::shared()"};
};

void BM_SettingsWindowFirstShow(benchmark::State& state) {
    app::SimProgramPlatform platform;
    ProgramSettings program;
    app::ViewRegistry previews;
    app::registerGeneralSettingsViews(previews);
    const app::ViewEntry* general = previews.find("GeneralSettingsView-setUp");
    if (!general) {
        state.SkipWithError("no General page preview");
        return;
    }
    const platform::PlatformPorts& ports = platform.ports();
    std::vector<double> shows;
    for (auto _ : state) {
        QQmlEngine engine;
        app::configureQmlEngine(engine);
        const auto start = Clock::now();
        app::SettingsWindow window(engine, ports.fileChooser, ports.audio.devices(), {}, {}, {},
                                   [general, &ports] { return general->makeViewModel(ports); });
        window.show();
        const QImage frame = window.window()->grabWindow();
        const double ms = msSince(start);
        if (frame.isNull() || window.window()->status() != QQuickView::Ready) {
            state.SkipWithError("the window did not draw");
            return;
        }
        shows.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["median_ms"] = median(shows);
    state.counters["worst_ms"] = *std::max_element(shows.begin(), shows.end());
}
BENCHMARK(BM_SettingsWindowFirstShow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

void BM_EditorFramesWhileATestWaits(benchmark::State& state) {
    app::SimProgramPlatform platform;
    ProgramSettings program;
    korvane::testing::LoopbackHttpServer stalled;
    stalled.server().Get(".*", [&stalled](const httplib::Request&, httplib::Response&) {
        stalled.waitForRelease();
    });
    RemoteModel engine;
    engine.id = Uuid::random();
    engine.name = "llama3.1";
    engine.host = "http://127.0.0.1";
    engine.port = stalled.port();
    std::vector<double> frames;
    for (auto _ : state) {
        QQmlEngine qml;
        app::configureQmlEngine(qml);
        app::RemoteModelEditWindow editor(qml, platform.ports(), program.settings);
        editor.show(engine);
        auto* sheet =
            editor.window()->rootObject()->property("viewModel").value<RemoteModelEditViewModel*>();
        if (!sheet) {
            state.SkipWithError("the editor has no view model");
            return;
        }
        sheet->runTest();
        for (int frame = 0; frame < 120; ++frame) {
            const auto start = Clock::now();
            QCoreApplication::processEvents();
            platform.mainQueue.runPending();
            editor.window()->grabWindow();
            frames.push_back(msSince(start));
        }
        if (sheet->testState() != RemoteModelEditViewModel::TestState::Testing) {
            state.SkipWithError("the test ended while the server still held it");
            return;
        }
        state.SetIterationTime(std::accumulate(frames.end() - 120, frames.end(), 0.0) / 1000);
        editor.close();
    }
    stalled.release();
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = median(frames);
    state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_EditorFramesWhileATestWaits)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
