// The settings window's Island pane as its view shows it: the pane's root (the island's head, how
// it opens, where it sits and its sixteen page rows with their values) and the Home & Lock Screen
// page with every widget listed (29 rows), each made into the rows its QML draws
// (IslandSettingsFormViewModel) over test settings and the weather store. Timed: a page made and
// drawn into rows for the first time, and made again after a setting it follows changed (the
// weather switched, a widget hidden). Goal: each under 5 ms. Prints the rows each page drew.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

#include "app/settings_window/island/home/island_home_settings_page.h"
#include "app/settings_window/island/island_settings_services.h"
#include "app/settings_window/island/root/island_settings_root_page.h"
#include "app/settings_window/island/view/island_settings_form_view_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

void coreApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "island_settings_pane_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The pane's services over test settings: the weather on, every Home widget listed and shown.
struct Pane {
    Pane() {
        coreApplication();
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = true;
        settings.islandHomeWidgets.set(widgets);
        settings.islandWeatherEnabled.set(true);
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    WeatherStore weather{settings, harness.mainQueue};
    Observable<IslandFeatures> features{IslandFeatures{.weather = true, .recognizeSong = false}};
    Observable<bool> shortcutReady{true};
    IslandSettingsServices services{
        .settings = settings,
        .mainQueue = harness.mainQueue,
        .features = features,
        .shortcutReady = shortcutReady,
        .weather = &weather,
        .home = "/home/ana",
        .locale = "en_US",
    };
};

int rowsOf(const QVariantList& sections) {
    int rows = 0;
    for (const QVariant& section : sections)
        rows += static_cast<int>(section.toMap().value(QStringLiteral("rows")).toList().size());
    return rows;
}

template <class Page>
void BM_PageMade(benchmark::State& state) {
    Pane pane;
    int rows = 0;
    for (auto _ : state) {
        IslandSettingsFormViewModel view(std::make_unique<Page>(pane.services));
        rows = rowsOf(view.sections());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK_TEMPLATE(BM_PageMade, IslandSettingsRootPage)
    ->Name("BM_IslandPaneRootMade")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageMade, IslandHomeSettingsPage)
    ->Name("BM_IslandPaneHomePageMade")
    ->Unit(benchmark::kMillisecond);

void BM_IslandPaneRootAfterTheWeatherSwitches(benchmark::State& state) {
    Pane pane;
    IslandSettingsFormViewModel view(std::make_unique<IslandSettingsRootPage>(pane.services));
    bool on = true;
    for (auto _ : state) {
        on = !on;
        pane.settings.islandWeatherEnabled.set(on);
        benchmark::DoNotOptimize(view.sections());
    }
    state.counters["rows"] = rowsOf(view.sections());
}
BENCHMARK(BM_IslandPaneRootAfterTheWeatherSwitches)->Unit(benchmark::kMillisecond);

void BM_IslandPaneHomePageAfterAWidgetHides(benchmark::State& state) {
    Pane pane;
    IslandSettingsFormViewModel view(std::make_unique<IslandHomeSettingsPage>(pane.services));
    bool shown = true;
    for (auto _ : state) {
        shown = !shown;
        view.toggle(QStringLiteral("timer"), shown);
        benchmark::DoNotOptimize(view.sections());
    }
    state.counters["rows"] = rowsOf(view.sections());
}
BENCHMARK(BM_IslandPaneHomePageAfterAWidgetHides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
