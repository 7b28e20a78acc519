#include "settings/island/island_home_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/json/json.h"

namespace korvane {
namespace {

using enum IslandWidget;
using IslandHomeWidgetsItem = IslandHomeWidgets::Item;

platform::PlistData bytes(std::string_view text) {
    return platform::PlistData(text.begin(), text.end());
}

TEST(IslandHomeWidgets, StandardHasEveryKindOnceWithTheEightVisibleFirst) {
    const auto& standard = IslandHomeWidgets::standard();
    ASSERT_EQ(standard.items.size(), 29u);
    const IslandWidget visible[] = {nowPlaying, weather,   upNext,    dictate,
                                    timer,      stopwatch, keepAwake, clipboard};
    for (std::size_t i = 0; i < std::size(visible); ++i) {
        EXPECT_EQ(standard.items[i].widget, visible[i]);
        EXPECT_TRUE(standard.items[i].isVisible);
    }
    EXPECT_EQ(standard.items[0].size, IslandWidgetSize::medium);
    EXPECT_EQ(standard.items[4].size, IslandWidgetSize::small);
    EXPECT_EQ(standard.items[8], (IslandHomeWidgetsItem{chat, IslandWidgetSize::small, false}));
    EXPECT_EQ(standard.items.back(),
              (IslandHomeWidgetsItem{reminders, IslandWidgetSize::small, false}));
}

TEST(IslandHomeWidgets, RestoredMendsWhatItReads) {
    // An empty stored array: every kind hidden, catalogue order, not the default list.
    const auto empty = IslandHomeWidgets::restored(bytes("[]"), std::nullopt);
    ASSERT_EQ(empty.items.size(), 29u);
    EXPECT_EQ(empty.items[0], (IslandHomeWidgetsItem{nowPlaying, IslandWidgetSize::medium, false}));
    EXPECT_EQ(empty.items[8].widget, stopwatch);

    const auto mended =
        IslandHomeWidgets::restored(bytes(R"([{"widget":"nowPlaying","size":"small","visible":true},
                 {"widget":"nowPlaying","size":"medium","visible":false},
                 {"widget":"stopwatch","size":"medium","visible":true},
                 {"widget":"weather","size":"huge","visible":true},
                 {"widget":"clipboard","size":"huge","visible":true},
                 {"widget":"radio","size":"small","visible":true}])"),
                                    false);
    ASSERT_EQ(mended.items.size(), 29u);
    EXPECT_EQ(mended.items[0], (IslandHomeWidgetsItem{nowPlaying, IslandWidgetSize::small, true}));
    EXPECT_EQ(mended.items[1], (IslandHomeWidgetsItem{stopwatch, IslandWidgetSize::small, true}));
    EXPECT_EQ(mended.items[2], (IslandHomeWidgetsItem{weather, IslandWidgetSize::medium, true}));
    EXPECT_EQ(mended.items[3], (IslandHomeWidgetsItem{clipboard, IslandWidgetSize::small, true}));
    // The legacy flag is not consulted when the stored list reads.
    EXPECT_EQ(mended.items[4], (IslandHomeWidgetsItem{upNext, IslandWidgetSize::medium, false}));
}

TEST(IslandHomeWidgets, UnreadableDataGivesTheDefaultAndTheLegacyUpNextFlagApplies) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<bool> upNext;
        bool upNextVisible;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {std::nullopt, true, true},
        {std::nullopt, false, false},
        {R"([{"widget":"timer","size":"small"}])", false, false},
        {R"([{"widget":"timer","size":"small","visible":"yes"}])", std::nullopt, true},
        {R"({"widget":"timer"})", std::nullopt, true},
        {"not json", std::nullopt, true},
    };
    for (const auto& c : cases) {
        std::optional<platform::PlistData> stored;
        if (c.stored)
            stored = bytes(*c.stored);
        auto expected = IslandHomeWidgets::standard();
        expected.setVisible(c.upNextVisible, upNext);
        const auto restored = IslandHomeWidgets::restored(stored, c.upNext);
        EXPECT_EQ(restored, expected) << c.stored.value_or("(none)");
        EXPECT_EQ(restored.items[2].widget, upNext);
    }
}

TEST(IslandHomeWidgets, EncodesEveryEntryAndReadsItBack) {
    auto widgets = IslandHomeWidgets::standard();
    widgets.setVisible(true, reminders);
    const auto json = toJson(widgets);
    ASSERT_EQ(json.size(), 29u);
    EXPECT_EQ(json[0],
              nlohmann::json({{"widget", "nowPlaying"}, {"size", "medium"}, {"visible", true}}));
    EXPECT_EQ(IslandHomeWidgets::restored(encodeJsonData(widgets), false), widgets);
    EXPECT_NE(widgets, IslandHomeWidgets::standard());
}

TEST(IslandHomeWidgets, ReadsEachEntryOnItsOwnAndTellsWhatItDropped) {
    const auto reading =
        IslandHomeWidgets::read(bytes(R"([{"widget":"timer","size":"medium","visible":true},)"
                                      R"({"widget":"stopwatch","size":"small"},42,)"
                                      R"({"widget":"bogus","size":"small","visible":true},)"
                                      R"({"widget":"timer","size":"small","visible":false},)"
                                      R"({"widget":"stopwatch","size":"medium","visible":true}])"),
                                false);
    ASSERT_EQ(reading.widgets.items.size(), 29u);
    EXPECT_EQ(reading.widgets.items[0],
              (IslandHomeWidgetsItem{timer, IslandWidgetSize::medium, true}));
    EXPECT_EQ(reading.widgets.items[1],
              (IslandHomeWidgetsItem{stopwatch, IslandWidgetSize::small, true}));
    EXPECT_EQ(reading.widgets.visibleItems().size(), 2u);
    EXPECT_FALSE(reading.unreadable.empty());

    const auto whole =
        IslandHomeWidgets::read(encodeJsonData(IslandHomeWidgets::standard()), false);
    EXPECT_EQ(whole.widgets, IslandHomeWidgets::standard());
    EXPECT_TRUE(whole.unreadable.empty());
    for (const char* broken : {"[1,2]", "{", "\"text\""}) {
        const auto fallback = IslandHomeWidgets::read(bytes(broken), std::nullopt);
        EXPECT_EQ(fallback.widgets, IslandHomeWidgets::standard()) << broken;
        EXPECT_FALSE(fallback.unreadable.empty()) << broken;
    }
    const std::string deep(5000, '[');
    EXPECT_EQ(IslandHomeWidgets::read(bytes(deep), std::nullopt).widgets,
              IslandHomeWidgets::standard());
}

// A list of the given visible kinds first (small where allowed), every other kind hidden after.
IslandHomeWidgets homeOf(std::initializer_list<IslandWidget> shown) {
    IslandHomeWidgets widgets;
    for (auto widget : shown)
        widgets.items.push_back({widget, defaultSize(widget), true});
    return widgets.normalized();
}

std::vector<IslandWidget> kindsOf(const std::vector<IslandHomeWidgetsItem>& items) {
    std::vector<IslandWidget> kinds;
    for (const auto& item : items)
        kinds.push_back(item.widget);
    return kinds;
}

bool everything(IslandWidget) {
    return true;
}

TEST(IslandHomeWidgets, ChangesKeepOneEntryPerKindAndOfferedSizes) {
    auto widgets = homeOf({nowPlaying, timer});
    widgets.setSize(IslandWidgetSize::medium, stopwatch);
    widgets.setSize(IslandWidgetSize::medium, timer);
    EXPECT_EQ(widgets.items[1].size, IslandWidgetSize::medium);
    EXPECT_EQ(std::find_if(widgets.items.begin(), widgets.items.end(),
                           [](const auto& item) { return item.widget == stopwatch; })
                  ->size,
              IslandWidgetSize::small);

    // Added after the last visible entry, before the hidden ones.
    widgets.add(reminders);
    EXPECT_EQ(kindsOf(widgets.visibleItems()), (std::vector{nowPlaying, timer, reminders}));
    EXPECT_FALSE(widgets.items[3].isVisible);
    auto none = homeOf({});
    none.add(emoji);
    EXPECT_EQ(none.items[0], (IslandHomeWidgetsItem{emoji, IslandWidgetSize::small, true}));
    EXPECT_EQ(none.items.size(), 29u);
}

TEST(IslandHomeWidgets, MovesAmongThePageItemsLeaveHiddenAndUnofferedEntriesInPlace) {
    const auto noWeather = [](IslandWidget widget) { return widget != weather; };
    struct Case {
        IslandWidget widget;
        int to;
        std::vector<IslandWidget> page;
    };
    const Case cases[] = {
        {dictate, 0, {dictate, timer, clipboard}},    {timer, 99, {dictate, clipboard, timer}},
        {clipboard, -5, {clipboard, dictate, timer}}, {timer, 1, {dictate, timer, clipboard}},
        {emoji, 0, {dictate, timer, clipboard}},      {weather, 0, {dictate, timer, clipboard}},
    };
    for (const auto& c : cases) {
        auto widgets = homeOf({dictate, weather, timer, clipboard});
        widgets.move(c.widget, c.to, noWeather);
        EXPECT_EQ(kindsOf(widgets.pageItems(noWeather)), c.page) << c.to;
        // Weather, visible but not offered, keeps its index.
        EXPECT_EQ(widgets.items[1].widget, weather);
        EXPECT_EQ(widgets.items.size(), 29u);
    }
}

TEST(IslandHomeWidgets, MovesToAnotherEntrysPlaceAndByOffsets) {
    auto widgets = homeOf({dictate, timer, clipboard});
    widgets.move(dictate, dictate);
    EXPECT_EQ(widgets, homeOf({dictate, timer, clipboard}));
    widgets.move(dictate, clipboard);
    EXPECT_EQ(kindsOf(widgets.visibleItems()), (std::vector{timer, clipboard, dictate}));
    widgets.move(dictate, timer);
    EXPECT_EQ(kindsOf(widgets.visibleItems()), (std::vector{dictate, timer, clipboard}));

    widgets.moveBy(dictate, -1, everything);
    EXPECT_EQ(widgets.items[0].widget, dictate);
    widgets.moveBy(dictate, 1, everything);
    EXPECT_EQ(widgets.items[1].widget, dictate);
    // A move jumps over an entry that is not offered.
    auto jumping = homeOf({dictate, weather, timer});
    jumping.moveBy(dictate, 1, [](IslandWidget widget) { return widget != weather; });
    EXPECT_EQ(kindsOf(jumping.visibleItems()), (std::vector{weather, timer, dictate}));
}

}  // namespace
}  // namespace korvane
