// The Wallpaper and Weather pages drawn in a window over bad input: a collection of 20,000
// pictures (only the tiles in view are made), a display of no size, a folder that goes while the
// page shows, and weather readings with no hours or 1,000 of them, temperatures that are not
// numbers and a 2,000-character condition. Each page draws within its frame and lives on.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <cmath>
#include <limits>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/island_actions_object.h"
#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "island/views/weather/island_weather_page_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "tools/weather/weather_store.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

int drawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
    }
    return drawn;
}

// The items of `root` and below whose type's name starts with `type`.
int itemsOfType(QQuickItem* root, const char* type) {
    int found = QString::fromLatin1(root->metaObject()->className()).startsWith(type) ? 1 : 0;
    for (QQuickItem* child : root->childItems())
        found += itemsOfType(child, type);
    return found;
}

class IslandPagesBadInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    std::string show(const char* file, const char* property, QObject* model) {
        const std::string loaded =
            scene.loadFile(file, {804, 228}, {{"viewModel", QVariantMap{{property,
                                                                      QVariant::fromValue(model)}}}});
        scene.window.setColor(Qt::black);
        scene.window.show();
        return loaded;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::QmlScene scene;
};

TEST_F(IslandPagesBadInputTest, TheWallpaperPageDrawsHugeCollectionsSizelessDisplaysAndGoneFolders) {
    testing::WallpaperServiceSim service;
    WallpaperFolder folder{.url = "file:///home/u/Many", .name = "Many",
                           .access = WallpaperFolder::Access::allowed};
    for (int i = 0; i < 20000; ++i)
        folder.items.push_back({.url = "file:///home/u/Many/" + std::to_string(i) + ".jpg",
                                .name = std::to_string(i)});
    service.folders.set({folder});
    service.displays.set({{.id = 1, .name = "Sizeless", .current = "file:///home/u/Many/3.jpg"},
                          {.id = 2, .name = "Sizeless too"}});
    service.hasLoaded.set(true);
    settings.wallpaperCollection.set("folder:/home/u/Many");
    IslandWallpaperPageModel page{service, settings, IslandWallpaperActions{}, true};
    ASSERT_EQ(show("qrc:/qt/qml/Korvane/Island/IslandWallpaperPagePreview.qml", "wallpaper", &page),
              "");
    EXPECT_EQ(service.watchers, 1) << "the shown page watches the displays";
    EXPECT_GT(drawnPixels(scene.window.grabWindow()), 0);
    const int tiles = itemsOfType(scene.root.get(), "IslandWallpaperTile");
    EXPECT_GT(tiles, 0);
    EXPECT_LT(tiles, 200) << "tiles are made only for the rows in view";

    // The folder goes while the page shows: its note takes the grid's place.
    folder.items.clear();
    folder.access = WallpaperFolder::Access::missing;
    service.folders.set({folder});
    EXPECT_EQ(page.area(), "note");
    EXPECT_GT(drawnPixels(scene.window.grabWindow()), 0);
    scene.root.reset();
    EXPECT_EQ(service.watchers, 0) << "the page that went stops watching";
}

TEST_F(IslandPagesBadInputTest, TheWeatherPageDrawsReadingsOfAnyLengthAndNoNumbers) {
    ManualScheduler scheduler;
    WeatherStore weather{settings, scheduler};
    IslandActionsObject actions;
    IslandWeatherPageModel page{weather, settings, scheduler,
                                islandWeatherActions(weather, actions),
                                [] { return std::string("en_US"); }};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto reading = [&](int hours, double celsius, std::string condition) {
        WeatherSnapshot made{.place = "Lisbon", .celsius = celsius, .highCelsius = celsius,
                             .lowCelsius = celsius, .symbolName = "cloud",
                             .conditionText = condition, .capturedAt = scheduler.now() - 1min};
        const WallTime hour = std::chrono::floor<std::chrono::hours>(scheduler.now());
        for (int i = 0; i < hours; ++i)
            made.hours.push_back({.date = hour + i * 1h, .celsius = celsius,
                                  .symbolName = "cloud", .conditionText = condition});
        made.days.push_back({.date = hour, .highCelsius = celsius, .lowCelsius = celsius,
                             .symbolName = "cloud", .conditionText = condition});
        return made;
    };
    weather.status.set(WeatherStatus::ready);
    weather.snapshot.set(reading(0, 20, "Cloudy"));
    ASSERT_EQ(show("qrc:/qt/qml/Korvane/Island/IslandWeatherPagePreview.qml", "weather", &page),
              "");
    const struct {
        const char* reading;
        WeatherSnapshot snapshot;
    } cases[] = {
        {"no hours", reading(0, 20, "Cloudy")},
        {"1,000 hours", reading(1000, 20, "Cloudy")},
        {"temperatures that are no numbers", reading(31, nan, "Cloudy")},
        {"a 2,000-character condition", reading(31, 20, std::string(2000, 'W'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading);
        weather.snapshot.set(c.snapshot);
        EXPECT_TRUE(page.showsCards());
        EXPECT_GT(drawnPixels(scene.window.grabWindow()), 0);
        EXPECT_LE(page.hours().size(), 25) << "the strip shows the next day's hours at most";
    }
}

}  // namespace
}  // namespace korvane
