#include "island/actions/island_settings_catalogue.h"

#include <array>
#include <cstddef>

#include "core/localized.h"

namespace korvane {
namespace {

struct IslandSettingsPageEntry {
    const char* title;
    const char* symbol;
    std::vector<std::string> terms;
};

const std::array<IslandSettingsPageEntry, 16>& islandSettingsPageEntries() {
    static const std::array<IslandSettingsPageEntry, 16> table = {{
        {localizable("IslandSettingsPage", "Home & Lock Screen"), "house.fill",
         {"Home & Lock Screen", "Home", "Widgets", "Edit Widgets", "Up Next", "Lock Screen",
          "Show Widgets on the Lock Screen"}},
        {localizable("IslandSettingsPage", "Reminders"), "checklist",
         {"Reminders", "Reminders Access", "New Reminders Go To", "Lists",
          "When a Reminder Is Due", "Show It on the Island", "Play a Sound", "Adding by Voice",
          "Add a Reminder"}},
        {localizable("IslandSettingsPage", "Music"), "music.note",
         {"Music", "Now Playing", "Show What's Playing", "Find Cover Art Online", "Synced Lyrics",
          "Music Access"}},
        {localizable("IslandSettingsPage", "Weather"), "cloud.sun.fill",
         {"Weather", "Show the Weather", "Location", "Town"}},
        {localizable("IslandSettingsPage", "Wallpaper"), "photo.tv",
         {"Wallpaper", "Show on all Workspaces", "Shuffle", "Collection", "Your Pictures",
          "Add Pictures…", "Folders", "Add Folder…", "Desktop Picture"}},
        {localizable("IslandSettingsPage", "Clipboard"), "list.clipboard",
         {"Clipboard", "Keep a Clipboard History", "Keep Clips For", "Clicking a Clip",
          "Ignored Apps"}},
        {localizable("IslandSettingsPage", "Apps"), "square.grid.3x3.fill", {"Apps", "Add App…"}},
        {localizable("IslandSettingsPage", "Downloads"), "arrow.down.circle",
         {"Downloads", "Show Downloads in the Island", "Add Folder…",
          "Show Progress on the Island", "Say When a Download Finishes"}},
        {localizable("IslandSettingsPage", "Notifications"), "bell.fill",
         {"Notifications", "App Notifications", "Show Notifications on the Island",
          "Keep a List of Notifications", "Apps That Stay in the Corner"}},
        {localizable("IslandSettingsPage", "Screenshots"), "camera.viewfinder",
         {"Screenshots", "Save to a Folder", "Format", "Include the Window's Shadow",
          "Keep Recent Screenshots"}},
        {localizable("IslandSettingsPage", "Screen Recording"), "record.circle",
         {"Screen Recording", "Screen Recordings", "Record the Microphone", "Record System Audio",
          "Show Clicks", "Frame Rate"}},
        {localizable("IslandSettingsPage", "Color Picker"), "eyedropper",
         {"Color Picker", "Lowercase Hex"}},
        {localizable("IslandSettingsPage", "Camera Mirror"), "web.camera",
         {"Camera Mirror", "Camera", "Mirror Image", "Framing Guides", "Camera Access",
          "Put Back Under the Island"}},
        {localizable("IslandSettingsPage", "Keep Awake"), "cup.and.saucer",
         {"Keep Awake", "Stay Active"}},
        {localizable("IslandSettingsPage", "Live Activities"), "waveform",
         {"Live Activities", "Show Dictation on the Island", "Count Down to the Next Meeting",
          "Ask About Meetings on the Island", "Show the AI Assistant on the Island",
          "Volume and Brightness"}},
        {localizable("IslandSettingsPage", "Alerts"), "app.badge",
         {"Alerts", "Charging", "Fully Charged", "Low Battery", "AirPods and Headphones",
          "Caps Lock", "Drives"}},
    }};
    return table;
}

const IslandSettingsPageEntry& islandSettingsPageEntry(IslandSettingsPage page) {
    return islandSettingsPageEntries()[static_cast<std::size_t>(page)];
}

}  // namespace

std::string islandSettingsPageTitle(IslandSettingsPage page) {
    return localized("IslandSettingsPage", islandSettingsPageEntry(page).title);
}

const char* islandSettingsPageSymbol(IslandSettingsPage page) {
    return islandSettingsPageEntry(page).symbol;
}

IslandSettingsPageGroup islandSettingsPageGroup(IslandSettingsPage page) {
    if (page <= IslandSettingsPage::notifications)
        return IslandSettingsPageGroup::pages;
    if (page <= IslandSettingsPage::keepAwake)
        return IslandSettingsPageGroup::tools;
    return IslandSettingsPageGroup::untitled;
}

const std::vector<std::string>& islandSettingsPageSearchTerms(IslandSettingsPage page) {
    return islandSettingsPageEntry(page).terms;
}

std::vector<IslandSettingsPage> availableIslandSettingsPages(const IslandFeatures& features) {
    std::vector<IslandSettingsPage> pages;
    for (IslandSettingsPage page : allIslandSettingsPages) {
        if (page != IslandSettingsPage::weather || features.weather)
            pages.push_back(page);
    }
    return pages;
}

std::vector<IslandSettingsPage> islandSettingsPagesOf(IslandSettingsPageGroup group,
                                                      const IslandFeatures& features) {
    std::vector<IslandSettingsPage> pages;
    for (IslandSettingsPage page : availableIslandSettingsPages(features)) {
        if (islandSettingsPageGroup(page) == group)
            pages.push_back(page);
    }
    return pages;
}

}  // namespace korvane
