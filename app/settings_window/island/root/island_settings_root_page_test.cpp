#include "app/settings_window/island/root/island_settings_root_page.h"

#include <gtest/gtest.h>

#include "app/settings_window/island/root/island_settings_page_value.h"
#include "app/settings_window/island/testing/island_settings_rig.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

using testing::hasRow;
using testing::rowOf;

TEST(IslandSettingsRootPageTest, ListsThePagesInTheirGroupsWithWeatherOnlyWithTheFeature) {
    for (const bool weather : {false, true}) {
        testing::IslandSettingsRig rig;
        rig.features.set({.weather = weather, .recognizeSong = false});
        SettingsFormHost host(std::make_unique<IslandSettingsRootPage>(rig.services));
        const auto& sections = host.sections();
        ASSERT_EQ(sections.size(), 6u);
        EXPECT_EQ(sections[3].header, "Pages");
        std::vector<std::string> pages{"home",      "reminders", "music",     "wallpaper",
                                       "clipboard", "apps",      "downloads", "notifications"};
        if (weather)
            pages.insert(pages.begin() + 3, "weather");
        EXPECT_EQ(testing::rowIds(sections[3]), pages);
        EXPECT_EQ(sections[4].header, "Tools");
        EXPECT_EQ(testing::rowIds(sections[4]),
                  (std::vector<std::string>{"screenshots", "screenRecording", "colorPicker",
                                            "cameraMirror", "keepAwake"}));
        EXPECT_EQ(sections[5].header, "");
        EXPECT_EQ(testing::rowIds(sections[5]),
                  (std::vector<std::string>{"liveActivities", "alerts"}));
    }
}

TEST(IslandSettingsRootPageTest, AFreeIslandGreysHoverDropsTheShapeAndNamesItsShortcut) {
    testing::IslandSettingsRig rig;
    rig.settings.islandHoverToOpen.set(false);
    rig.settings.islandShape.set(IslandShapeStyle::pill);
    int opened = 0;
    rig.services.openIsland = [&] { ++opened; };
    SettingsFormHost host(std::make_unique<IslandSettingsRootPage>(rig.services));
    EXPECT_TRUE(hasRow(host, "shape"));
    EXPECT_EQ(rowOf(host, "open").caption, "Everyday tools at the top of your screen");

    rig.settings.islandPosition.set(IslandPosition::free);
    EXPECT_FALSE(rowOf(host, "hoverToOpen").enabled);
    EXPECT_FALSE(rowOf(host, "hoverToOpen").on);
    host.toggle("hoverToOpen", true);
    EXPECT_FALSE(rig.settings.islandHoverToOpen.get());
    EXPECT_FALSE(hasRow(host, "shape"));
    EXPECT_EQ(rowOf(host, "open").caption, "Everyday tools, wherever you put them");
    // Written as every running text writes a shortcut, not as loose key caps ("Ctrl Alt I").
    EXPECT_TRUE(host.sections()[2].footer.ends_with("with its shortcut, Ctrl+Alt+I."))
        << host.sections()[2].footer;
    // The footer follows a new shortcut.
    Shortcut other = rig.settings.islandShortcut.get();
    other.keyDisplay = "J";
    rig.settings.islandShortcut.set(other);
    EXPECT_NE(host.sections()[2].footer.find("J."), std::string::npos);

    // "Open Island" works whatever hover and the position say.
    host.press("open");
    EXPECT_EQ(opened, 1);

    // Leaving free gives the stored shape and hover back.
    rig.settings.islandPosition.set(IslandPosition::top);
    EXPECT_EQ(rowOf(host, "shape").current, 1);
    EXPECT_TRUE(rowOf(host, "hoverToOpen").enabled);
}

TEST(IslandSettingsRootPageTest, PositionAndShapeAreStoredOneMainQueueTurnAfterTheChoice) {
    testing::IslandSettingsRig rig;
    SettingsFormHost host(std::make_unique<IslandSettingsRootPage>(rig.services));
    host.choose("position", 1);
    EXPECT_EQ(rig.settings.islandPosition.get(), IslandPosition::top);
    EXPECT_FALSE(rig.harness.stored("islandEdge").has_value());
    rig.harness.mainQueue.runPending();
    EXPECT_EQ(rig.harness.stored("islandEdge"), platform::PlistValue(std::string("bottom")));
    EXPECT_FALSE(rig.harness.stored("islandPosition").has_value());
    EXPECT_EQ(rowOf(host, "open").caption, "Everyday tools at the bottom of your screen");

    host.choose("shape", 1);
    rig.harness.mainQueue.runPending();
    EXPECT_EQ(rig.harness.stored("islandShape"), platform::PlistValue(std::string("pill")));
}

TEST(IslandSettingsRootPageTest, ChoosingARowOpensItsPage) {
    testing::IslandSettingsRig rig;
    std::vector<IslandSettingsPage> opened;
    rig.services.openPage = [&](IslandSettingsPage page) { opened.push_back(page); };
    SettingsFormHost host(std::make_unique<IslandSettingsRootPage>(rig.services));
    host.press("cameraMirror");
    host.press("alerts");
    EXPECT_EQ(opened, (std::vector<IslandSettingsPage>{IslandSettingsPage::cameraMirror,
                                                       IslandSettingsPage::alerts}));
}

IslandHomeWidgets visibleOnly(std::vector<IslandWidget> shown) {
    IslandHomeWidgets widgets = IslandHomeWidgets::standard();
    for (auto& item : widgets.items)
        item.isVisible = std::find(shown.begin(), shown.end(), item.widget) != shown.end();
    return widgets;
}

TEST(IslandSettingsPageValueTest, CountsTheVisibleOfferedWidgetsAndThePinnedApps) {
    testing::IslandSettingsRig rig;
    const IslandSettingsValueSources sources{.settings = rig.settings, .locale = "en_US"};
    const IslandFeatures noWeather{.weather = false, .recognizeSong = false};
    const IslandFeatures weather{.weather = true, .recognizeSong = false};
    const struct {
        std::vector<IslandWidget> shown;
        IslandFeatures features;
        const char* value;
    } cases[] = {
        {{}, weather, "0 widgets"},
        {{IslandWidget::timer}, weather, "1 widget"},
        // A widget this run does not offer is not counted.
        {{IslandWidget::timer, IslandWidget::weather}, noWeather, "1 widget"},
        {{IslandWidget::timer, IslandWidget::weather}, weather, "2 widgets"},
        {{IslandWidget::timer, IslandWidget::recognizeSong}, weather, "1 widget"},
    };
    for (const auto& test : cases) {
        rig.settings.islandHomeWidgets.set(visibleOnly(test.shown));
        EXPECT_EQ(islandSettingsPageValue(IslandSettingsPage::home, test.features, sources).text,
                  test.value);
    }
    EXPECT_EQ(islandSettingsPageValue(IslandSettingsPage::apps, weather, sources).text, "0 apps");
}

TEST(IslandSettingsPageValueTest, OnOffAndNeedsAccessFollowTheSwitchesAndTheirAccess) {
    testing::IslandSettingsRig rig;
    testing::DownloadsServiceSim downloads;
    WeatherStore weather(rig.settings, rig.harness.mainQueue);
    const IslandFeatures features{.weather = true, .recognizeSong = false};
    using Page = IslandSettingsPage;
    const IslandSettingsPageValue needs{"Needs Access", true};
    const IslandSettingsPageValue on{"On", false};
    const IslandSettingsPageValue off{"Off", false};
    const IslandSettingsPageValue none{};
    auto value = [&](Page page, bool shortcuts = true, bool camera = false, bool capture = true) {
        return islandSettingsPageValue(page, features,
                                       {.settings = rig.settings,
                                        .shortcutsLive = shortcuts,
                                        .weather = &weather,
                                        .downloads = &downloads,
                                        .cameraDenied = camera,
                                        .screenCaptureAllowed = capture,
                                        .locale = "en_US"});
    };
    // Notifications, Keep Awake and Live Activities work through the key grabs.
    rig.settings.islandAppNotificationsEnabled.set(true);
    EXPECT_EQ(value(Page::notifications, false), needs);
    EXPECT_EQ(value(Page::notifications, true), on);
    rig.settings.islandAppNotificationsEnabled.set(false);
    EXPECT_EQ(value(Page::notifications, false), off);
    rig.settings.keepAwakeStaysActive.set(true);
    EXPECT_EQ(value(Page::keepAwake, true), none);
    EXPECT_EQ(value(Page::keepAwake, false), needs);
    rig.settings.keepAwakeStaysActive.set(false);
    EXPECT_EQ(value(Page::keepAwake, false), none);
    rig.settings.islandMediaKeysEnabled.set(true);
    EXPECT_EQ(value(Page::liveActivities, false), needs);

    // Weather: a refused location matters only without a pinned town.
    rig.settings.islandWeatherEnabled.set(true);
    weather.authorization.set(LocationAccess::Authorization::restricted);
    EXPECT_EQ(value(Page::weather), needs);
    rig.settings.islandWeatherPlace.set(WeatherPlace{
        .name = "Lyon", .latitude = 45.76, .longitude = 4.83, .timeZoneIdentifier = {}});
    EXPECT_EQ(value(Page::weather), on);
    rig.settings.islandWeatherEnabled.set(false);
    EXPECT_EQ(value(Page::weather), off);

    // Downloads: one refused folder of three warns; a missing one does not.
    rig.settings.islandDownloadsEnabled.set(true);
    using Access = DownloadsService::FolderAccess;
    downloads.access.set({{"/a", Access::allowed}, {"/b", Access::missing}});
    EXPECT_EQ(value(Page::downloads), on);
    downloads.access.set(
        {{"/a", Access::allowed}, {"/b", Access::missing}, {"/c", Access::denied}});
    EXPECT_EQ(value(Page::downloads), needs);
    rig.settings.islandDownloadsEnabled.set(false);
    EXPECT_EQ(value(Page::downloads), off);

    // Wallpaper shows its interval, never nothing.
    EXPECT_EQ(value(Page::wallpaper), none);
    rig.settings.wallpaperShuffle.set(WallpaperShuffleInterval::wake);
    EXPECT_EQ(value(Page::wallpaper).text, "On Wakeup");

    // The camera and the screen capture as last read; two rows never show a value.
    EXPECT_EQ(value(Page::cameraMirror, true, false), none);
    EXPECT_EQ(value(Page::cameraMirror, true, true), needs);
    EXPECT_EQ(value(Page::screenshots, true, false, false), needs);
    EXPECT_EQ(value(Page::screenRecording, true, false, false), needs);
    EXPECT_EQ(value(Page::screenRecording, true, false, true), none);
    EXPECT_EQ(value(Page::colorPicker), none);
    EXPECT_EQ(value(Page::alerts), none);
    // Reminders without the service read as not connected.
    EXPECT_EQ(value(Page::reminders).text, "Not Connected");
}

TEST(IslandSettingsRootPageTest, ThePermissionsBehindTwoValuesAreReadAgainWhenShown) {
    testing::IslandSettingsRig rig;
    bool allowed = false;
    rig.services.screenCaptureAllowed = [&] { return allowed; };
    SettingsFormHost host(std::make_unique<IslandSettingsRootPage>(rig.services));
    EXPECT_TRUE(rowOf(host, "screenshots").attention);
    allowed = true;
    EXPECT_TRUE(rowOf(host, "screenRecording").attention);
    host.appeared();
    EXPECT_FALSE(rowOf(host, "screenshots").attention);
    EXPECT_EQ(rowOf(host, "screenRecording").text, "");
}

}  // namespace
}  // namespace korvane
