// The Home page with every widget on it (29): the grid's layout of its tiles with their faces
// (the page model's pass over a new width, then the tiles QML reads; goal under 2 ms), the packing
// of 29 sizes into columns (goal under 0.1 ms) and the editor's nearest-place search that runs on
// every pointer move of a drag (goal under 0.5 ms).

#include <benchmark/benchmark.h>

#include <QVariantList>

#include "core/scheduling/manual_scheduler.h"
#include "island/home/island_home_reorder.h"
#include "island/island_model.h"
#include "island/layout/arrangement/island_home_layout.h"
#include "island/presentation/island_display.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

IslandHomeWidgets everyWidgetShown() {
    IslandHomeWidgets widgets = IslandHomeWidgets::standard();
    for (auto& item : widgets.items)
        item.isVisible = true;
    return widgets;
}

std::vector<IslandWidgetSize> sizesOf(const IslandHomeWidgets& widgets) {
    std::vector<IslandWidgetSize> sizes;
    for (const auto& item : widgets.items)
        sizes.push_back(item.size);
    return sizes;
}

void BM_HomeGridOf29Widgets(benchmark::State& state) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    ManualScheduler scheduler;
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true), scheduler);
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.islandHomeWidgets.set(everyWidgetShown());
    IslandActionsObject actions;
    IslandHomePageModel page(model, IslandWidgetContext{.settings = &settings}, actions);
    double width = 784;
    for (auto _ : state) {
        width = width == 784 ? 783 : 784;
        page.setWidth(width);
        benchmark::DoNotOptimize(page.tiles());
    }
}
BENCHMARK(BM_HomeGridOf29Widgets)->Unit(benchmark::kMicrosecond);

void BM_HomePackingOf29Widgets(benchmark::State& state) {
    const auto sizes = sizesOf(everyWidgetShown());
    for (auto _ : state)
        benchmark::DoNotOptimize(IslandHomeLayout::placements(sizes, 6));
}
BENCHMARK(BM_HomePackingOf29Widgets)->Unit(benchmark::kMicrosecond);

void BM_HomeEditorNearestPlaceOf29Widgets(benchmark::State& state) {
    const auto sizes = sizesOf(everyWidgetShown());
    double x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 13;
        benchmark::DoNotOptimize(islandHomeNearestPosition(sizes, 14, {x, 300}, 6, 124));
    }
}
BENCHMARK(BM_HomeEditorNearestPlaceOf29Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
