// The Wallpaper widget over the wallpaper service: the first display's picture and name following
// its changes, Shuffle on every display from the collection the page would show (the system's
// pictures when the stored one is not offered), and the displays watched only while it shows.

#include "island/views/home/widgets/tools/island_wallpaper_widget_model.h"

#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandWallpaperWidgetModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandWallpaperActions callbacks() {
        return {.shuffle = [this](const WallpaperCollection& collection,
                                  const WallpaperTarget& target) {
            shuffled.emplace_back(collection.identifier(), target);
        }};
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::WallpaperServiceSim service;
    std::vector<std::pair<std::string, WallpaperTarget>> shuffled;
    IslandWallpaperWidgetModel widget{service, settings, callbacks()};
};

TEST_F(IslandWallpaperWidgetModelTest, ShowsTheFirstDisplaysPictureAndFollowsItsChanges) {
    EXPECT_EQ(widget.pictureUrl(), "");
    EXPECT_EQ(widget.caption(), "");
    service.pictures.set({{.url = "file:///pics/sea.jpg", .name = "Sea at Dawn"}});
    service.displays.set({{.id = 1, .current = "file:///pics/sea.jpg"},
                          {.id = 2, .current = "file:///pics/other.png"}});
    EXPECT_EQ(widget.pictureUrl(), "file:///pics/sea.jpg");
    EXPECT_EQ(widget.caption(), "Sea at Dawn");
    service.displays.set({{.id = 1, .current = "file:///pics/hills.png"}});
    EXPECT_EQ(widget.pictureUrl(), "file:///pics/hills.png");
    EXPECT_EQ(widget.caption(), "hills");
    EXPECT_EQ(widget.buttonSymbol(), "shuffle");
    EXPECT_EQ(widget.buttonLabel(), "Shuffle");
}

TEST_F(IslandWallpaperWidgetModelTest, ShuffleUsesTheCollectionThePageShowsOnEveryDisplay) {
    service.folders.set({{.url = "file:///home/u/Trips", .name = "Trips"}});
    const struct {
        const char* stored;
        const char* shuffles;
    } cases[] = {
        {"folder:/home/u/Trips", "folder:/home/u/Trips"},
        {"colors", "colors"},
        {"folder:/home/u/Removed", "pictures"},
        {"added", "pictures"},
        {"nonsense", "pictures"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        shuffled.clear();
        settings.wallpaperCollection.set(c.stored);
        widget.pressButton();
        ASSERT_EQ(shuffled.size(), 1u);
        EXPECT_EQ(shuffled[0].first, c.shuffles);
        EXPECT_EQ(shuffled[0].second, WallpaperTarget::all());
    }
}

TEST_F(IslandWallpaperWidgetModelTest, WatchesTheDisplaysOnlyWhileShown) {
    EXPECT_EQ(service.watchers, 0);
    widget.setShown(true);
    widget.setShown(true);
    EXPECT_EQ(service.watchers, 1);
    widget.setShown(false);
    EXPECT_EQ(service.watchers, 0);
}

}  // namespace
}  // namespace korvane
