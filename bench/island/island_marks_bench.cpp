// The island's activity marks on screen: redraws per second of the voice bars (while the
// recorder publishes a new level 50 times a second), of the thinking dots and of the elapsed
// label, each alone in an offscreen window for 3 seconds. A redraw is a frame the window draws
// (its frameSwapped); goals: at most 15, 20 and 1 a second. Each mark is also measured under
// reduced motion, where the bars draw only on a new level and the dots not at all.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

#include "core/observable.h"
#include "island/views/strip/island_voice_level.h"

Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

constexpr int kSeconds = 3;

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "island_marks_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

enum class Mark { bars, dots, clock };

void redrawsPerSecond(benchmark::State& state, Mark mark, bool reduceMotion) {
    application();
    Observable<float> level{0.2f};
    IslandVoiceLevel recorder(level);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const char* qml = nullptr;
    switch (mark) {
        case Mark::bars:
            qml = "import Korvane.Island\nIslandVoiceBars { count: 5; tallest: 14 }\n";
            break;
        case Mark::dots:
            qml = "import Korvane.Island\nIslandThinkingDots { diameter: 5 }\n";
            break;
        case Mark::clock:
            qml = "import Korvane.Island\nIslandElapsed { since: new Date(Date.now() - 400) }\n";
            break;
    }
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    QVariantMap properties;
    if (mark == Mark::bars)
        properties.insert(QStringLiteral("recorder"), QVariant::fromValue(&recorder));
    if (mark != Mark::clock)
        properties.insert(QStringLiteral("reduceMotion"), reduceMotion);
    std::unique_ptr<QQuickItem> item(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!item) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    window.resize(80, 30);
    item->setParentItem(window.contentItem());
    window.show();

    double redraws = 0;
    for (auto _ : state) {
        long frames = 0;
        // Let the first frame of the window pass, then count.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        QTimer speech;
        float next = 0;
        QObject::connect(&speech, &QTimer::timeout, [&] {
            next = next > 0.9f ? 0.05f : next + 0.07f;
            level.set(next);
        });
        speech.start(20);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kSeconds * 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        speech.stop();
        redraws = static_cast<double>(frames) / (static_cast<double>(clock.elapsed()) / 1000);
        QObject::disconnect(&window, &QQuickWindow::frameSwapped, nullptr, nullptr);
    }
    state.counters["redraws_per_s"] = redraws;
}

void bars(benchmark::State& state) {
    redrawsPerSecond(state, Mark::bars, false);
}
void barsStill(benchmark::State& state) {
    redrawsPerSecond(state, Mark::bars, true);
}
void dots(benchmark::State& state) {
    redrawsPerSecond(state, Mark::dots, false);
}
void dotsStill(benchmark::State& state) {
    redrawsPerSecond(state, Mark::dots, true);
}
void clockLabel(benchmark::State& state) {
    redrawsPerSecond(state, Mark::clock, false);
}

BENCHMARK(bars)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(barsStill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(dots)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(dotsStill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(clockLabel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
