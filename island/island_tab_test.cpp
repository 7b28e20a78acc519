#include "island/island_tab.h"

#include <gtest/gtest.h>

#include "island/tools/island_tool.h"
#include "island/tools/shazam_availability.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

TEST(IslandVocabularyTest, RawValuesRoundTripAndOnlyExactTextsName) {
    for (IslandTab tab : kAllIslandTabs)
        EXPECT_EQ(islandTabFromRawValue(islandTabRawValue(tab)), tab);
    for (IslandTool tool : kAllIslandTools)
        EXPECT_EQ(islandToolFromRawValue(islandToolRawValue(tool)), tool);
    EXPECT_EQ(islandTabRawValue(IslandTab::quickControls), "quickControls");
    EXPECT_EQ(islandToolRawValue(IslandTool::screenRecording), "screenRecording");
    for (std::string_view raw : {"Home", "", "home ", "quickcontrols", "Pin"}) {
        EXPECT_EQ(islandTabFromRawValue(raw), std::nullopt) << raw;
        EXPECT_EQ(islandToolFromRawValue(raw), std::nullopt) << raw;
    }
}

TEST(IslandVocabularyTest, OnlySystemMonitorAndQuickControlsTitlesDifferFromTheirNames) {
    for (IslandTab tab : kAllIslandTabs) {
        std::string capitalised(islandTabRawValue(tab));
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
        const bool differs = islandTabTitle(tab) != capitalised;
        EXPECT_EQ(differs, tab == IslandTab::system || tab == IslandTab::quickControls)
            << islandTabTitle(tab);
    }
}

TEST(IslandVocabularyTest, GroupsLeaveOutWhatTheFeaturesDoNotOffer) {
    using T = IslandTab;
    struct Case {
        IslandFeatures features;
        std::vector<std::vector<IslandTab>> pages;
        std::vector<IslandTool> sound;
    };
    const Case cases[] = {
        {{true, true},
         {{T::home, T::chat, T::meetings, T::reminders},
          {T::music, T::weather, T::wallpaper},
          {T::clipboard, T::calculator, T::emoji}},
         {IslandTool::dictate, IslandTool::microphone, IslandTool::recognizeSong}},
        {{false, false},
         {{T::home, T::chat, T::meetings, T::reminders},
          {T::music, T::wallpaper},
          {T::clipboard, T::calculator, T::emoji}},
         {IslandTool::dictate, IslandTool::microphone}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(islandTabGroups(item.features), item.pages);
        EXPECT_EQ(islandToolsOf(IslandToolGroup::sound, item.features), item.sound);
        const auto capture = islandToolsOf(IslandToolGroup::capture);
        EXPECT_EQ(islandToolsOf(IslandToolGroup::capture, item.features),
                  std::vector<IslandTool>(capture.begin(), capture.end()));
    }
}

TEST(IslandVocabularyTest, SongRecognitionIsRefusedOnlyForTheRecordedBuild) {
    struct Case {
        std::optional<platform::PlistValue> stored;
        std::string build;
        bool refused;
    };
    const Case cases[] = {
        {std::nullopt, "42", false},
        {platform::PlistValue("42"), "42", true},
        {platform::PlistValue("42"), "43", false},
        {platform::PlistValue("42"), "4", false},
        {platform::PlistValue(42), "42", false},
        {platform::PlistValue("—"), "—", true},
    };
    for (const Case& item : cases) {
        platform::DefaultsDomainSim defaults("korvane");
        if (item.stored) defaults.set(ShazamAvailability::kRefusedBuildKey, *item.stored);
        const ShazamAvailability availability{defaults, item.build};
        EXPECT_EQ(availability.isRefused(availability.build), item.refused) << item.build;
    }
}

}  // namespace
}  // namespace korvane
