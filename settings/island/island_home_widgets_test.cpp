#include "settings/island/island_home_widgets.h"

#include <gtest/gtest.h>

#include <string>

#include "core/json.h"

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

}  // namespace
}  // namespace korvane
