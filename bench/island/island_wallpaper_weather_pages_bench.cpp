// The island's Weather and Wallpaper pages on their rebuild paths, over the stand-in services of
// their tests: the Weather page's view model rebuilt for a reading of 31 hours, 10 days, 60
// minutes and 3 alerts (goal: under 5 ms); the Wallpaper page's inputs for 10 folders of 2,000
// pictures each (goal: under 10 ms), and the page's whole rebuild over them; the current marks
// of 2,000 tiles against 4 displays (goal: under 1 ms); and the timer wake-ups of both pages over
// 10 minutes while they are hidden (goal: none; the run fails otherwise).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/testing/counting_scheduler.h"
#include "island/views/island_actions_object.h"
#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "island/views/wallpaper/island_wallpaper_tiles_model.h"
#include "island/views/weather/island_weather_page_model.h"
#include "island/wallpaper/island_wallpaper_page_inputs.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

WeatherSnapshot fullReading(WallTime now) {
    WeatherSnapshot reading{.place = "Lisbon", .celsius = 21, .highCelsius = 25,
                            .lowCelsius = 14, .symbolName = "cloud.sun",
                            .conditionText = "Partly Cloudy", .capturedAt = now - 5min,
                            .timeZoneIdentifier = "Europe/Lisbon"};
    reading.details = WeatherDetails{.apparentCelsius = 20, .humidity = 0.6,
                                     .dewPointCelsius = 11, .uvIndex = 6,
                                     .uvCategoryText = "High",
                                     .wind = {.kilometresPerHour = 14,
                                              .gustKilometresPerHour = 30,
                                              .directionDegrees = 315, .compass = "NW"}};
    const WallTime hour = std::chrono::floor<std::chrono::hours>(now);
    for (int i = 0; i < 31; ++i)
        reading.hours.push_back({.date = hour + i * 1h, .celsius = 20.0 + i % 5,
                                 .symbolName = "cloud.rain", .conditionText = "Rain",
                                 .precipitationChance = (i % 10) / 10.0,
                                 .precipitation = WeatherPrecipitation::rain,
                                 .precipitationMillimetres = 0.4, .uvIndex = i % 8});
    const WallTime day = std::chrono::floor<std::chrono::days>(now);
    for (int i = 0; i < 10; ++i)
        reading.days.push_back({.date = day + i * 24h, .highCelsius = 25, .lowCelsius = 14,
                                .symbolName = "sun.max", .conditionText = "Sunny",
                                .precipitationChance = 0.2, .sunrise = day + i * 24h + 6h,
                                .sunset = day + i * 24h + 20h});
    std::vector<WeatherMinute> minutes;
    for (int i = 0; i < 60; ++i)
        minutes.push_back({.date = now + i * 1min, .precipitationChance = i > 20 ? 0.6 : 0.1,
                           .millimetresPerHour = i > 20 ? 1.5 : 0,
                           .precipitation = WeatherPrecipitation::rain});
    reading.minutes = minutes;
    std::vector<WeatherAlertInfo> alerts;
    for (auto severity : {WeatherAlertSeverity::minor, WeatherAlertSeverity::severe,
                          WeatherAlertSeverity::moderate})
        alerts.push_back({.summary = "Warning", .source = "IPMA", .severity = severity,
                          .detailsURL = "https://example.org/alert"});
    reading.alerts = alerts;
    return reading;
}

void BM_WeatherPageRebuild(benchmark::State& state) {
    bench::CountingScheduler scheduler;
    testing::SettingsHarness harness;
    WeatherStore weather{harness.load(), scheduler};
    IslandActionsObject actions;
    IslandWeatherPageModel page{weather, *harness.settings, scheduler,
                                islandWeatherActions(weather, actions),
                                [] { return std::string("en_US"); }};
    weather.status.set(WeatherStatus::ready);
    WeatherSnapshot reading = fullReading(scheduler.clock().now());
    int step = 0;
    for (auto _ : state) {
        // Each published reading differs, so that the page rebuilds every time.
        reading.celsius = 20 + (++step % 7);
        weather.snapshot.set(reading);
        benchmark::DoNotOptimize(page.hours().size());
    }
}
BENCHMARK(BM_WeatherPageRebuild)->Unit(benchmark::kMillisecond);

struct WallpaperFolders {
    WallpaperFolders() {
        std::vector<WallpaperFolder> folders;
        for (int f = 0; f < 10; ++f) {
            const std::string path = "/home/u/Folder" + std::to_string(f);
            WallpaperFolder folder{.url = "file://" + path, .name = "Folder",
                                   .access = WallpaperFolder::Access::allowed};
            for (int i = 0; i < 2000; ++i)
                folder.items.push_back({.url = "file://" + path + "/picture-" +
                                               std::to_string(i) + ".jpg",
                                        .name = "picture-" + std::to_string(i)});
            folders.push_back(std::move(folder));
        }
        service.folders.set(std::move(folders));
        std::vector<WallpaperDisplay> displays;
        for (std::uint32_t d = 1; d <= 4; ++d)
            displays.push_back({.id = d, .name = "Display", .width = 1920, .height = 1080,
                                .current = "file:///home/u/Folder3/./picture-" +
                                           std::to_string(d * 400) + ".jpg"});
        service.displays.set(displays);
        service.hasLoaded.set(true);
    }
    testing::WallpaperServiceSim service;
};

void BM_WallpaperPageInputs(benchmark::State& state) {
    WallpaperFolders folders;
    const std::string stored = "folder:/home/u/Folder3";
    for (auto _ : state) {
        const WallpaperCollection selected = islandWallpaperSelected(folders.service, stored);
        benchmark::DoNotOptimize(islandWallpaperCollectionInfos(folders.service));
        benchmark::DoNotOptimize(folders.service.items(selected));
        benchmark::DoNotOptimize(islandWallpaperFolderNote(folders.service, selected));
        benchmark::DoNotOptimize(islandWallpaperCanUndo(folders.service.lastChange.get()));
    }
}
BENCHMARK(BM_WallpaperPageInputs)->Unit(benchmark::kMillisecond);

void BM_WallpaperPageRebuild(benchmark::State& state) {
    WallpaperFolders folders;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.wallpaperCollection.set("folder:/home/u/Folder3");
    IslandWallpaperPageModel page{folders.service, settings, IslandWallpaperActions{}, true};
    int step = 0;
    for (auto _ : state) {
        // A new published change of the service: the hour moved on the desktop's clock.
        folders.service.hasLoaded.set(++step % 2 == 0);
        benchmark::DoNotOptimize(page.tiles()->rowCount());
    }
}
BENCHMARK(BM_WallpaperPageRebuild)->Unit(benchmark::kMillisecond);

void BM_WallpaperCurrentMarks(benchmark::State& state) {
    WallpaperFolders folders;
    const auto items = folders.service.items(WallpaperCollection::inFolder("/home/u/Folder3"));
    int current = 0;
    for (auto _ : state) {
        const IslandWallpaperCurrentPictures marks(WallpaperTarget::all(),
                                                   folders.service.displays.get());
        current = 0;
        for (const WallpaperItem& item : items)
            current += marks.contains(item) ? 1 : 0;
        benchmark::DoNotOptimize(current);
    }
    if (current != 4)
        state.SkipWithError("the four displays' pictures are not all marked");
}
BENCHMARK(BM_WallpaperCurrentMarks)->Unit(benchmark::kMicrosecond);

void BM_HiddenPagesWakeUps(benchmark::State& state) {
    long wakeUps = 0;
    for (auto _ : state) {
        bench::CountingScheduler scheduler;
        testing::SettingsHarness harness;
        WeatherStore weather{harness.load(), scheduler};
        IslandActionsObject actions;
        IslandWeatherPageModel weatherPage{weather, *harness.settings, scheduler,
                                           islandWeatherActions(weather, actions),
                                           [] { return std::string("en_US"); }};
        WallpaperFolders folders;
        IslandWallpaperPageModel wallpaperPage{folders.service, *harness.settings,
                                               IslandWallpaperActions{}, true};
        // Shown once, then hidden.
        weatherPage.hold();
        wallpaperPage.hold();
        weatherPage.release();
        wallpaperPage.release();
        scheduler.wakeUps = 0;
        scheduler.queue.advanceBy(10min);
        wakeUps = scheduler.wakeUps + folders.service.watchers;
    }
    state.counters["wake-ups"] = static_cast<double>(wakeUps);
    if (wakeUps != 0)
        state.SkipWithError("a hidden page woke the program");
}
BENCHMARK(BM_HiddenPagesWakeUps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
