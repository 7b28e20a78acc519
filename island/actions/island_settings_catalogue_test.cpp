#include "island/actions/island_settings_catalogue.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Page = IslandSettingsPage;
using Group = IslandSettingsPageGroup;

TEST(IslandSettingsCatalogueTest, TheWeatherFeatureDecidesTheWeatherPageAlone) {
    const IslandFeatures without{.weather = false, .recognizeSong = false};
    const IslandFeatures with{.weather = true, .recognizeSong = false};
    EXPECT_EQ(availableIslandSettingsPages(without).size(), 15U);
    EXPECT_EQ(availableIslandSettingsPages(with).size(), 16U);
    EXPECT_EQ(islandSettingsPagesOf(Group::pages, without),
              (std::vector<Page>{Page::home, Page::reminders, Page::music, Page::wallpaper,
                                 Page::clipboard, Page::apps, Page::downloads,
                                 Page::notifications}));
    EXPECT_EQ(islandSettingsPagesOf(Group::pages, with).size(), 9U);
    for (const IslandFeatures& features : {without, with}) {
        EXPECT_EQ(islandSettingsPagesOf(Group::tools, features),
                  (std::vector<Page>{Page::screenshots, Page::screenRecording, Page::colorPicker,
                                     Page::cameraMirror, Page::keepAwake}));
        EXPECT_EQ(islandSettingsPagesOf(Group::untitled, features),
                  (std::vector<Page>{Page::liveActivities, Page::alerts}));
    }
}

TEST(IslandSettingsCatalogueTest, EveryPagesFirstTermIsItsTitle) {
    for (Page page : allIslandSettingsPages) {
        const auto& terms = islandSettingsPageSearchTerms(page);
        ASSERT_FALSE(terms.empty()) << rawValue(page);
        EXPECT_EQ(terms.front(), islandSettingsPageTitle(page)) << rawValue(page);
        EXPECT_STRNE(islandSettingsPageSymbol(page), "") << rawValue(page);
    }
    for (Page page : {Page::apps, Page::colorPicker, Page::keepAwake})
        EXPECT_EQ(islandSettingsPageSearchTerms(page).size(), 2U) << rawValue(page);
    EXPECT_EQ(islandSettingsPageFromRawValue("cameraMirror"), Page::cameraMirror);
    EXPECT_EQ(islandSettingsPageFromRawValue("CameraMirror"), std::nullopt);
    EXPECT_EQ(islandSettingsPageFromRawValue(""), std::nullopt);
}

}  // namespace
}  // namespace korvane
