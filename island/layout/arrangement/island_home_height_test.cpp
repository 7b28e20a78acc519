#include "island/layout/arrangement/island_home_height.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using WidgetSize = IslandWidgetSize;

IslandHomeWidgets visible(std::vector<std::pair<IslandWidget, WidgetSize>> entries) {
    IslandHomeWidgets widgets;
    for (auto [widget, size] : entries) {
        widgets.items.push_back({widget, size, true});
    }
    return widgets;
}

TEST(IslandHomeHeightTest, HomeHeightFollowsTheRowsOfTheWidgetsThatShow) {
    const IslandHomeContext open{{true, true}, true, true, true, false, 820};  // 6 columns
    IslandHomeContext editing = open;
    editing.isEditing = true;
    IslandHomeContext narrow = open;
    narrow.openWidth = 400;  // still 4 columns
    IslandHomeContext noWeather = open;
    noWeather.weatherEnabled = false;
    IslandHomeContext noSongFeature = open;
    noSongFeature.features.recognizeSong = false;
    IslandHomeContext notificationsNotKept = open;
    notificationsNotKept.appNotificationsKeepList = false;

    const auto sixSmall = visible({{IslandWidget::timer, WidgetSize::small},
                                   {IslandWidget::stopwatch, WidgetSize::small},
                                   {IslandWidget::keepAwake, WidgetSize::small},
                                   {IslandWidget::clipboard, WidgetSize::small},
                                   {IslandWidget::dictate, WidgetSize::small},
                                   {IslandWidget::emoji, WidgetSize::small}});
    auto hiddenSeventh = sixSmall;
    hiddenSeventh.items.push_back({IslandWidget::apps, WidgetSize::small, false});
    auto withWeather = sixSmall;
    withWeather.items.push_back({IslandWidget::weather, WidgetSize::medium, true});
    auto withSong = sixSmall;
    withSong.items.push_back({IslandWidget::recognizeSong, WidgetSize::small, true});
    auto withNotifications = sixSmall;
    withNotifications.items.push_back({IslandWidget::notifications, WidgetSize::small, true});

    struct Case {
        const char* name;
        const IslandHomeWidgets& widgets;
        const IslandHomeContext& context;
        double height;
    };
    const IslandHomeWidgets none;
    const std::vector<Case> cases = {
        {"editing", sixSmall, editing, 376},
        {"no widgets", none, open, 128},
        {"one row of six", sixSmall, open, 128},
        {"six in four columns", sixSmall, narrow, 264},
        {"a hidden widget takes no room", hiddenSeventh, open, 128},
        {"weather shown", withWeather, open, 264},
        {"weather off", withWeather, noWeather, 128},
        {"song recognition offered", withSong, open, 264},
        {"song recognition not offered", withSong, noSongFeature, 128},
        {"notifications kept", withNotifications, open, 264},
        {"notifications not kept", withNotifications, notificationsNotKept, 128},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(islandHomeHeight(c.widgets, c.context), c.height) << c.name;
    }
}

}  // namespace
}  // namespace korvane
