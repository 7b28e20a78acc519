#include "island/actions/island_settings_link.h"

#include <gtest/gtest.h>

#include "island/actions/island_settings_page.h"

namespace korvane {
namespace {

TEST(IslandSettingsLink, EveryPageLeadsToItsSettingsPlace) {
    const struct {
        IslandTab tab;
        const char* title;
        SettingsPane pane;
        std::optional<std::string> page;
    } cases[] = {
        {IslandTab::home, "Home Settings…", SettingsPane::island, "home"},
        {IslandTab::chat, "AI Assistant Settings…", SettingsPane::assistant, std::nullopt},
        {IslandTab::meetings, "AI Assistant Settings…", SettingsPane::assistant, std::nullopt},
        {IslandTab::reminders, "Reminders Settings…", SettingsPane::island, "reminders"},
        {IslandTab::music, "Music Settings…", SettingsPane::island, "music"},
        {IslandTab::battery, "Battery Settings…", SettingsPane::island, "alerts"},
        {IslandTab::system, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::displays, "Brightness Settings…", SettingsPane::island, "liveActivities"},
        {IslandTab::weather, "Weather Settings…", SettingsPane::island, "weather"},
        {IslandTab::wallpaper, "Wallpaper Settings…", SettingsPane::island, "wallpaper"},
        {IslandTab::colors, "Color Picker Settings…", SettingsPane::island, "colorPicker"},
        {IslandTab::screenshots, "Screenshot Settings…", SettingsPane::island, "screenshots"},
        {IslandTab::timer, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::clipboard, "Clipboard Settings…", SettingsPane::island, "clipboard"},
        {IslandTab::calculator, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::emoji, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::apps, "Apps Settings…", SettingsPane::island, "apps"},
        {IslandTab::downloads, "Downloads Settings…", SettingsPane::island, "downloads"},
        {IslandTab::microphone, "Dictation Settings…", SettingsPane::dictation, std::nullopt},
        {IslandTab::quickControls, "Dictation Settings…", SettingsPane::dictation, std::nullopt},
        {IslandTab::notifications, "Notification Settings…", SettingsPane::island, "notifications"},
    };
    ASSERT_EQ(std::size(cases), kAllIslandTabs.size());
    for (const auto& c : cases) {
        const auto link = IslandSettingsLink::forPage(c.tab);
        EXPECT_EQ(link, (IslandSettingsLink{{c.pane, c.page}, c.title})) << c.title;
        // The general link stands in only for pages without a place of their own.
        EXPECT_EQ(IslandSettingsLink::pageLink(c.tab).has_value(),
                  std::string(c.title) != "Island Settings…")
            << c.title;
        if (c.page) {
            EXPECT_TRUE(islandSettingsPageFromRawValue(*c.page)) << *c.page;
        }
    }
}

}  // namespace
}  // namespace korvane
