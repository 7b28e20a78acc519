#include "island/actions/settings/island_settings_link.h"

#include "core/localized.h"
#include "settings/window/island_settings_page.h"

namespace korvane {

namespace {

IslandSettingsLink islandPageLink(const char* title, IslandSettingsPage page) {
    return {{SettingsPane::island, page}, localized("IslandSettingsLink", title)};
}

IslandSettingsLink paneLink(const char* title, SettingsPane pane) {
    return {{pane, std::nullopt}, localized("IslandSettingsLink", title)};
}

}  // namespace

std::optional<IslandSettingsLink> IslandSettingsLink::pageLink(IslandTab tab) {
    using Page = IslandSettingsPage;
    switch (tab) {
        case IslandTab::home:
            return islandPageLink(localizable("IslandSettingsLink", "Home Settings…"), Page::home);
        case IslandTab::chat:
        case IslandTab::meetings:
            return paneLink(localizable("IslandSettingsLink", "AI Assistant Settings…"),
                            SettingsPane::assistant);
        case IslandTab::reminders:
            return islandPageLink(localizable("IslandSettingsLink", "Reminders Settings…"),
                                  Page::reminders);
        case IslandTab::music:
            return islandPageLink(localizable("IslandSettingsLink", "Music Settings…"),
                                  Page::music);
        case IslandTab::battery:
            return islandPageLink(localizable("IslandSettingsLink", "Battery Settings…"),
                                  Page::alerts);
        case IslandTab::displays:
            return islandPageLink(localizable("IslandSettingsLink", "Brightness Settings…"),
                                  Page::liveActivities);
        case IslandTab::weather:
            return islandPageLink(localizable("IslandSettingsLink", "Weather Settings…"),
                                  Page::weather);
        case IslandTab::wallpaper:
            return islandPageLink(localizable("IslandSettingsLink", "Wallpaper Settings…"),
                                  Page::wallpaper);
        case IslandTab::colors:
            return islandPageLink(localizable("IslandSettingsLink", "Color Picker Settings…"),
                                  Page::colorPicker);
        case IslandTab::screenshots:
            return islandPageLink(localizable("IslandSettingsLink", "Screenshot Settings…"),
                                  Page::screenshots);
        case IslandTab::clipboard:
            return islandPageLink(localizable("IslandSettingsLink", "Clipboard Settings…"),
                                  Page::clipboard);
        case IslandTab::apps:
            return islandPageLink(localizable("IslandSettingsLink", "Apps Settings…"), Page::apps);
        case IslandTab::downloads:
            return islandPageLink(localizable("IslandSettingsLink", "Downloads Settings…"),
                                  Page::downloads);
        case IslandTab::microphone:
        case IslandTab::quickControls:
            return paneLink(localizable("IslandSettingsLink", "Dictation Settings…"),
                            SettingsPane::dictation);
        case IslandTab::notifications:
            return islandPageLink(localizable("IslandSettingsLink", "Notification Settings…"),
                                  Page::notifications);
        case IslandTab::system:
        case IslandTab::timer:
        case IslandTab::calculator:
        case IslandTab::emoji:
            return std::nullopt;
    }
    return std::nullopt;
}

SettingsDestination IslandSettingsLink::townField() {
    return {SettingsPane::island, IslandSettingsPage::weather, kIslandWeatherTownField};
}

IslandSettingsLink IslandSettingsLink::forPage(IslandTab tab) {
    if (auto link = pageLink(tab))
        return *link;
    return paneLink(localizable("IslandSettingsLink", "Island Settings…"), SettingsPane::island);
}

}  // namespace korvane
