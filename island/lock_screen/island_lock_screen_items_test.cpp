// Which of the Home widgets show over the lock screen: the first-run Home list, weather with its
// switch, and a Home of private or desktop-only widgets only.

#include "island/lock_screen/island_lock_screen_items.h"

#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

std::vector<IslandWidget> lockScreenKinds(const AppSettings& settings) {
    std::vector<IslandWidget> kinds;
    for (const auto& item : islandLockScreenItems(settings, IslandFeatures{true, false}))
        kinds.push_back(item.widget);
    return kinds;
}

TEST(IslandLockScreenItemsTest, TakesTheHomeWidgetsAnyoneMaySeeInHomesOrder) {
    using enum IslandWidget;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
    settings.islandWeatherEnabled.set(true);
    EXPECT_EQ(lockScreenKinds(settings),
              (std::vector{nowPlaying, weather, upNext, timer, stopwatch, keepAwake}));
    const auto items = islandLockScreenItems(settings, IslandFeatures{true, false});
    EXPECT_EQ(items[2].size, IslandWidgetSize::medium) << "items keep their own sizes";
    settings.islandWeatherEnabled.set(false);
    EXPECT_EQ(lockScreenKinds(settings),
              (std::vector{nowPlaying, upNext, timer, stopwatch, keepAwake}));

    IslandHomeWidgets privateOnly = IslandHomeWidgets::standard();
    for (auto& item : privateOnly.items)
        item.isVisible = item.widget == dictate || item.widget == clipboard;
    settings.islandHomeWidgets.set(privateOnly);
    EXPECT_TRUE(lockScreenKinds(settings).empty());
}

}  // namespace
}  // namespace korvane
