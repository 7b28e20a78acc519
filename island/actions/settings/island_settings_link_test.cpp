#include "island/actions/settings/island_settings_link.h"

#include <gtest/gtest.h>

#include "settings/window/island_settings_page.h"

namespace korvane {
namespace {

TEST(IslandSettingsLink, EveryPageLeadsToItsSettingsPlace) {
    const struct {
        IslandTab tab;
        const char* title;
        SettingsPane pane;
        std::optional<SettingsPage> page;
    } cases[] = {
        {IslandTab::home, "Home Settings…", SettingsPane::island, IslandSettingsPage::home},
        {IslandTab::chat, "AI Assistant Settings…", SettingsPane::assistant, std::nullopt},
        {IslandTab::meetings, "AI Assistant Settings…", SettingsPane::assistant, std::nullopt},
        {IslandTab::reminders, "Reminders Settings…", SettingsPane::island, IslandSettingsPage::reminders},
        {IslandTab::music, "Music Settings…", SettingsPane::island, IslandSettingsPage::music},
        {IslandTab::battery, "Battery Settings…", SettingsPane::island, IslandSettingsPage::alerts},
        {IslandTab::system, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::displays, "Brightness Settings…", SettingsPane::island, IslandSettingsPage::liveActivities},
        {IslandTab::weather, "Weather Settings…", SettingsPane::island, IslandSettingsPage::weather},
        {IslandTab::wallpaper, "Wallpaper Settings…", SettingsPane::island, IslandSettingsPage::wallpaper},
        {IslandTab::colors, "Color Picker Settings…", SettingsPane::island, IslandSettingsPage::colorPicker},
        {IslandTab::screenshots, "Screenshot Settings…", SettingsPane::island, IslandSettingsPage::screenshots},
        {IslandTab::timer, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::clipboard, "Clipboard Settings…", SettingsPane::island, IslandSettingsPage::clipboard},
        {IslandTab::calculator, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::emoji, "Island Settings…", SettingsPane::island, std::nullopt},
        {IslandTab::apps, "Apps Settings…", SettingsPane::island, IslandSettingsPage::apps},
        {IslandTab::downloads, "Downloads Settings…", SettingsPane::island, IslandSettingsPage::downloads},
        {IslandTab::microphone, "Dictation Settings…", SettingsPane::dictation, std::nullopt},
        {IslandTab::quickControls, "Dictation Settings…", SettingsPane::dictation, std::nullopt},
        {IslandTab::notifications, "Notification Settings…", SettingsPane::island, IslandSettingsPage::notifications},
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
            EXPECT_EQ(c.page->pane(), SettingsPane::island) << c.title;
        }
    }
}

}  // namespace
}  // namespace korvane
