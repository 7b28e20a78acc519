// The Home page with every widget on it as the island draws it: the page's QML
// (IslandHomePage.qml) over the real page model and widget models, the widgets' services the
// stand-ins of their tests (a reading for the weather, clips on the clipboard, a connected
// calendar, a display for the wallpaper), on Qt's offscreen platform under Qt Quick's software
// renderer, as the journeys' desktop draws.
//
// Open: the page's model made with its faces, the page's QML made over it and its first frame
// drawn, median of 7 (the first included in the worst); goal under 100 ms. Moving grid: the page
// narrowed from 784 to 424 points and grown back, 4 points a frame as the panel's spring moves
// it, three times, each frame laid out and drawn (the tiles take their new places at once while
// the width moves); median and worst frame, goal every frame under 16 ms. Frames that draw the
// whole page again without laying it out are timed too, the floor under the moving ones.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/testing/counting_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/sim/display/color_sampler_sim.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/battery/unavailable_battery_service.h"
#include "tools/clipboard/testing/clipboard_history_stand.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "tools/weather/testing/weather_readings.h"
#include "tools/weather/weather_store.h"
#include "ui/pictures/symbol_image_provider.h"

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kWide = 784;
constexpr double kNarrow = 424;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void guiApplication() {
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int argc = 1;
    static char name[] = "island_home_page_view_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

IslandMetrics homeMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// Every widget's service as its tests make it, at rest, on one main queue.
struct HomeServices {
    HomeServices() {
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = true;
        settings.islandHomeWidgets.set(widgets);
        settings.islandWeatherEnabled.set(true);
        settings.clipboardHistoryEnabled.set(true);
        weather.status.set(WeatherStatus::ready);
        weather.snapshot.set(testing::fullWeatherReading(scheduler.clock().now() - 5min));
        clipboard.service.access.set(ClipboardAccess::allowed);
        ClipHistory clips;
        for (int i = 0; i < 6; ++i)
            clips.clips.push_back(clipOf("clip " + std::to_string(i), i * 1min));
        clipboard.service.history.set(clips);
        calendarSource.setAuthorization(platform::CalendarAuthorization::granted);
        calendarEnabled.set(true);
        calendar.refreshAuthorization();
        wallpaper.displays.set({WallpaperDisplay{.id = 1,
                                                 .name = "Built-in Display",
                                                 .width = 1920,
                                                 .height = 1080,
                                                 .current = "file:///usr/share/backgrounds/a.jpg",
                                                 .placement = WallpaperPlacement::fill,
                                                 .fill = std::nullopt}});
    }

    Clip clipOf(const std::string& preview, Duration ago) {
        Clip clip;
        clip.id = Uuid::random();
        clip.kind = ClipKind::text;
        clip.firstCopiedAt = scheduler.clock().now() - ago;
        clip.lastCopiedAt = clip.firstCopiedAt;
        clip.preview = preview;
        clip.digest = std::string(32, '0');
        return clip;
    }

    IslandWidgetContext context() {
        return IslandWidgetContext{.settings = &settings,
                                   .nowPlaying = &music,
                                   .keepAwake = &keepAwake,
                                   .keyboardLock = &keyboardLock,
                                   .stopwatch = &stopwatch,
                                   .timer = &timer,
                                   .colorPicker = &colorPicker,
                                   .battery = &battery,
                                   .clipboard = &clipboard.service,
                                   .dictation = &dictation,
                                   .microphone = &microphone,
                                   .calendar = &calendar,
                                   .upNext = &upNext,
                                   .weather = &weather,
                                   .wallpaper = &wallpaper};
    }

    bench::CountingScheduler scheduler;
    IslandModel model{homeMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::TempFolder temp;
    testing::NowPlayingServiceSim music;
    WeatherStore weather{settings, scheduler};
    platform::CalendarSourceSim calendarSource;
    platform::DefaultsDomainSim calendarDefaults{"bench-calendar"};
    Setting<bool> calendarEnabled{calendarDefaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> watched{calendarDefaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{calendarSource, {calendarEnabled, watched}};
    UpNextService upNext{calendar, watched, scheduler};
    testing::ClipboardHistoryStand clipboard{
        scheduler, temp.path() / "Clipboard",
        ClipboardHistorySettings{settings.clipboardHistoryEnabled, settings.clipboardRetention}};
    testing::StopwatchServiceSim stopwatch;
    testing::TimerServiceSim timer;
    testing::KeepAwakeServiceSim keepAwake;
    testing::KeyboardLockServiceSim keyboardLock;
    DictationIndicator dictation{scheduler};
    testing::MicrophoneServiceSim microphone;
    platform::ColorSamplerSim sampler;
    ColorPickerService colorPicker{ColorPickerEnvironment{
        .sampler = &sampler,
        .preferences = [] { return ColorPickerPreferences{}; },
        .now = [] { return WallTime{}; },
    }};
    UnavailableBatteryService battery;
    testing::WallpaperServiceSim wallpaper;
    IslandActionsObject actions;
};

// The page's QML in a window of its own, over a page model made anew.
class ShownHome {
public:
    ShownHome(QQmlEngine& engine, HomeServices& services)
        : model_(std::make_unique<IslandHomePageModel>(services.model, services.context(),
                                                       services.actions)),
          component_(&engine,
                     QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePage.qml"))) {
        window_.resize(static_cast<int>(kWide), 960);
        page_.reset(qobject_cast<QQuickItem*>(component_.createWithInitialProperties(
            {{"viewModel", QVariantMap{{"home", QVariant::fromValue<QObject*>(model_.get())}}},
             {"width", kWide},
             {"height", 960}})));
        if (page_)
            page_->setParentItem(window_.contentItem());
    }

    bool made() const { return page_ != nullptr; }
    QString errors() const { return component_.errorString(); }
    QQuickItem& page() { return *page_; }
    void draw() { (void)window_.grabWindow(); }

private:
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
    }

    // The page opened and drawn once; none, with the reason on the state, when it did not load.
    std::unique_ptr<ShownHome> open(benchmark::State& state) {
        auto home = std::make_unique<ShownHome>(engine, services);
        if (!home->made()) {
            state.SkipWithError(home->errors().toStdString().c_str());
            return nullptr;
        }
        home->draw();
        return home;
    }

    // The application comes before the engine and the services' objects.
    struct Application {
        Application() { guiApplication(); }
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
    std::vector<double> opens;
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            const auto start = Clock::now();
            auto home = bench.open(state);
            if (!home)
                return;
            opens.push_back(msSince(start));
        }
    }
    state.counters["open_median_ms"] = median(opens);
    state.counters["open_worst_ms"] = *std::max_element(opens.begin(), opens.end());
}
BENCHMARK(BM_HomeOpenWithEveryWidget)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HomeFramesWhileTheGridMoves(benchmark::State& state) {
    Bench& bench = shared();
    auto home = bench.open(state);
    if (!home)
        return;
    std::vector<double> moving, still;
    const auto frameAt = [&](double width) {
        const auto start = Clock::now();
        home->page().setWidth(width);
        home->draw();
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
    state.counters["repainted_median_ms"] = median(still);
}
BENCHMARK(BM_HomeFramesWhileTheGridMoves)->Iterations(1)->Unit(benchmark::kMillisecond);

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
