#include "island/home/island_widget_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "island/home/island_widget_opening.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(IslandWidgetCatalogue, NamesPagesToolsAndSizesOfEveryKind) {
    using enum IslandWidget;
    const std::set<IslandWidget> withoutPage = {assistant,       recognizeSong, stopwatch,
                                                keepAwake,       keyboardLock,  focus,
                                                screenRecording, cameraMirror,  lockScreen};
    const std::set<IslandWidget> withoutTool = {
        nowPlaying, weather,       upNext,   chat,    clipboard,     calculator, emoji,    apps,
        downloads,  systemMonitor, displays, battery, notifications, wallpaper,  reminders};
    std::set<std::string> titles;
    for (IslandWidget widget : allIslandWidgets) {
        EXPECT_EQ(!islandWidgetTab(widget).has_value(), withoutPage.count(widget) == 1)
            << rawValue(widget);
        EXPECT_EQ(!islandWidgetTool(widget).has_value(), withoutTool.count(widget) == 1)
            << rawValue(widget);
        EXPECT_FALSE(islandWidgetSymbol(widget).empty());
        EXPECT_FALSE(islandWidgetSummary(widget).empty());
        titles.insert(islandWidgetTitle(widget));
    }
    EXPECT_EQ(titles.size(), 29u);
    EXPECT_EQ(islandWidgetTitle(keyboardLock), "Lock Keyboard");
    for (const char* wrong : {"", "Timer", " timer", "timer "})
        EXPECT_FALSE(islandWidgetFromRawValue(wrong)) << wrong;
    EXPECT_EQ(islandWidgetSizeTitle(IslandWidgetSize::medium), "Medium");
}

TEST(IslandWidgetCatalogue, AClickOpensAPagePressesAToolOrDoesNothing) {
    using enum IslandWidget;
    using Kind = IslandWidgetOpening::Kind;
    const struct {
        IslandWidget widget;
        std::optional<IslandWidgetOpening> opening;
    } cases[] = {
        {nowPlaying, IslandWidgetOpening{Kind::page, IslandTab::music}},
        {upNext, IslandWidgetOpening{Kind::upNextPage, IslandTab::meetings}},
        {dictate, IslandWidgetOpening{Kind::page, IslandTab::quickControls}},
        {stopwatch, IslandWidgetOpening{Kind::tool, IslandTab::home, IslandTool::stopwatch}},
        {cameraMirror, IslandWidgetOpening{Kind::tool, IslandTab::home, IslandTool::cameraMirror}},
        {assistant, IslandWidgetOpening{Kind::assistantPanel}},
        {systemMonitor, IslandWidgetOpening{Kind::page, IslandTab::system}},
        {keyboardLock, std::nullopt},
        {screenRecording, std::nullopt},
        {lockScreen, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandWidgetOpening(c.widget), c.opening) << rawValue(c.widget);
}

TEST(IslandWidgetCatalogue, FeaturesOfferAndSettingsAllowTheirKinds) {
    const IslandFeatures none{false, false};
    EXPECT_FALSE(islandWidgetOffered(IslandWidget::weather, none));
    EXPECT_FALSE(islandWidgetOffered(IslandWidget::recognizeSong, none));
    EXPECT_TRUE(islandWidgetOffered(IslandWidget::timer, none));
    EXPECT_TRUE(islandWidgetsOfferedBy({true, true})(IslandWidget::recognizeSong));

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.islandWeatherEnabled.set(false);
    settings.islandAppNotificationsEnabled.set(true);
    settings.islandAppNotificationsKeepList.set(false);
    EXPECT_FALSE(islandWidgetAvailable(IslandWidget::weather, settings));
    EXPECT_FALSE(islandWidgetAvailable(IslandWidget::notifications, settings));
    EXPECT_TRUE(islandWidgetAvailable(IslandWidget::battery, settings));
    settings.islandAppNotificationsKeepList.set(true);
    EXPECT_TRUE(islandWidgetAvailable(IslandWidget::notifications, settings));
}

}  // namespace
}  // namespace korvane
