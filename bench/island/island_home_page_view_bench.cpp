// The Home page with every widget on it as the island draws it: the page's QML
// (IslandHomePage.qml) over the real page model and widget models, the widgets' services the
// stand-ins of their tests (a reading for the weather, clips on the clipboard, a connected
// calendar, a display for the wallpaper), on Qt's offscreen platform under Qt Quick's software
// renderer, as the journeys' desktop draws.
//
// Each is measured at the island's own height for a Home page of more than one row (264 points:
// two rows in sight, the rest below the page's end, as the island draws it), first, and at 960,
// where every tile is in sight. The engine makes what is out of sight between frames through the
// window's incubation controller, as the program's island does.
//
// Open: the page's model made with its faces, the page's QML made over it and its first frame
// drawn, median of 7 (the first open of the run, which compiles the page's types, included in the
// worst of the first height; the island's modules are imported before, as the program's island
// view has them from its start); goal
// under 100 ms. The time until the tiles out of sight are made too, the engine given nothing but
// them to do, is printed beside it. Moving grid: the page
// narrowed from 784 to 424 points and grown back, 4 points a frame as the panel's spring moves
// it, three times, each frame laid out and drawn (the tiles take their new places at once while
// the width moves); median and worst frame, goal every frame under 16 ms. Frames that draw the
// whole page again without laying it out are timed too, the floor under the moving ones. Each
// moving frame is timed on the wall clock and in the page thread's processor time, which a busy
// machine does not inflate.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/testing/island_home_services.h"
#include "bench/testing/median.h"
#include "bench/testing/stopwatch.h"
#include "bench/testing/offscreen_gui_application.h"
#include "island/views/home/island_home_page_model.h"
#include "tools/weather/testing/weather_readings.h"
#include "ui/pictures/symbol_image_provider.h"

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using bench::median;

using namespace std::chrono_literals;
using bench::Clock;
using bench::msSince;
using bench::threadProcessorMs;

constexpr double kWide = 784;
constexpr double kNarrow = 424;

// Every widget's service as its tests make it, at rest, every widget shown with something to show.
struct HomeServices : bench::IslandHomeServices {
    HomeServices() {
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = true;
        settings.islandHomeWidgets.set(widgets);
        weather.status.set(WeatherStatus::ready);
        weather.snapshot.set(testing::fullWeatherReading(scheduler.clock().now() - 5min));
        ClipHistory clips;
        for (int i = 0; i < 6; ++i)
            clips.clips.push_back(clipOf("clip " + std::to_string(i), i * 1min));
        clipboard.service.history.set(clips);
        wallpaper.displays.set({WallpaperDisplay{.id = 1,
                                                 .name = "Built-in Display",
                                                 .width = 1920,
                                                 .height = 1080,
                                                 .current = "file:///usr/share/backgrounds/a.jpg",
                                                 .placement = WallpaperPlacement::fill,
                                                 .fill = std::nullopt}});
    }
};

// The page's QML in a window of its own, over a page model made anew.
class ShownHome {
public:
    ShownHome(QQmlEngine& engine, HomeServices& services, int height)
        : engine_(engine),
          model_(std::make_unique<IslandHomePageModel>(services.model, services.context(),
                                                       services.actions)),
          component_(&engine,
                     QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePage.qml"))) {
        window_.resize(static_cast<int>(kWide), height);
        // A window's controller leaves the engine with its window.
        if (!engine.incubationController())
            engine.setIncubationController(window_.incubationController());
        page_.reset(qobject_cast<QQuickItem*>(component_.createWithInitialProperties(
            {{"viewModel", QVariantMap{{"home", QVariant::fromValue<QObject*>(model_.get())}}},
             {"width", kWide},
             {"height", height}})));
        if (page_)
            page_->setParentItem(window_.contentItem());
    }

    bool made() const { return page_ != nullptr; }
    QString errors() const { return component_.errorString(); }
    QQuickItem& page() { return *page_; }
    void draw() { (void)window_.grabWindow(); }
    // Makes what the engine makes between frames (the tiles out of sight), all of it now.
    void finishMaking() {
        QQmlIncubationController* controller = engine_.incubationController();
        while (controller && controller->incubatingObjectCount() > 0)
            controller->incubateFor(1000);
    }

private:
    QQmlEngine& engine_;
    std::unique_ptr<IslandHomePageModel> model_;
    QQuickWindow window_;
    QQmlComponent component_;
    std::unique_ptr<QQuickItem> page_;
};

struct Bench {
    Bench() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        // The program's engine has the island's modules from its start, when it loads the
        // island's view: the first open here does not pay for their import either.
        QQmlComponent modules(&engine);
        modules.setData("import QtQuick\nimport Korvane.Island\nimport Korvane.Ui\nItem {}\n",
                        QUrl());
        std::unique_ptr<QObject> made(modules.create());
    }

    // The page opened and drawn once; none, with the reason on the state, when it did not load.
    std::unique_ptr<ShownHome> open(benchmark::State& state, int height) {
        auto home = std::make_unique<ShownHome>(engine, services, height);
        if (!home->made()) {
            state.SkipWithError(home->errors().toStdString().c_str());
            return nullptr;
        }
        home->draw();
        return home;
    }

    // The application comes before the engine and the services' objects.
    struct Application {
        Application() { bench::offscreenGuiApplication("island_home_page_view_bench"); }
    } application;
    QQmlEngine engine;
    HomeServices services;
};

Bench& shared() {
    static Bench bench;
    return bench;
}

void BM_HomeOpenWithEveryWidget(benchmark::State& state) {
    Bench& bench = shared();
    const int height = static_cast<int>(state.range(0));
    std::vector<double> opens, made;
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            const auto start = Clock::now();
            auto home = bench.open(state, height);
            if (!home)
                return;
            opens.push_back(msSince(start));
            home->finishMaking();
            made.push_back(msSince(start));
        }
    }
    state.counters["open_median_ms"] = median(opens);
    state.counters["open_worst_ms"] = *std::max_element(opens.begin(), opens.end());
    state.counters["all_made_median_ms"] = median(made);
}
// The island's height first: its first open is the run's first.
BENCHMARK(BM_HomeOpenWithEveryWidget)
    ->Arg(264)
    ->Arg(960)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_HomeFramesWhileTheGridMoves(benchmark::State& state) {
    Bench& bench = shared();
    auto home = bench.open(state, static_cast<int>(state.range(0)));
    if (!home)
        return;
    home->finishMaking();
    std::vector<double> moving, movingCpu, laidOutCpu, still;
    const auto frameAt = [&](double width) {
        const auto start = Clock::now();
        const double cpuStart = threadProcessorMs();
        home->page().setWidth(width);
        laidOutCpu.push_back(threadProcessorMs() - cpuStart);
        home->draw();
        movingCpu.push_back(threadProcessorMs() - cpuStart);
        moving.push_back(msSince(start));
    };
    for (auto _ : state) {
        for (int cycle = 0; cycle < 3; ++cycle) {
            for (double width = kWide; width >= kNarrow; width -= 4)
                frameAt(width);
            for (double width = kNarrow; width <= kWide; width += 4)
                frameAt(width);
        }
        // The whole page drawn again where it stands a point aside: every tile painted, none
        // laid out.
        for (int i = 0; i < 30; ++i) {
            const auto start = Clock::now();
            home->page().setX(i % 2);
            home->draw();
            still.push_back(msSince(start));
        }
    }
    state.counters["frames"] = static_cast<double>(moving.size());
    state.counters["moving_median_ms"] = median(moving);
    state.counters["moving_worst_ms"] = *std::max_element(moving.begin(), moving.end());
    // The same frames in the page's own processor time, and the part of it spent on the new
    // width's bindings and layout before drawing.
    state.counters["moving_cpu_median_ms"] = median(movingCpu);
    state.counters["moving_cpu_worst_ms"] = *std::max_element(movingCpu.begin(), movingCpu.end());
    state.counters["width_cpu_median_ms"] = median(laidOutCpu);
    state.counters["width_cpu_worst_ms"] = *std::max_element(laidOutCpu.begin(), laidOutCpu.end());
    state.counters["repainted_median_ms"] = median(still);
}
BENCHMARK(BM_HomeFramesWhileTheGridMoves)
    ->Arg(264)
    ->Arg(960)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

// Ends without tearing down the shared engine and its windows against Qt's own globals, which
// are gone by then: the figures are printed.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0);
}
