#include "settings/window/island_settings_page.h"

#include <array>

#include "core/localized.h"

namespace korvane {
namespace {

// Each list begins with the page's title; the rest are the page's headings and controls as
// written, matched as they stand.
constexpr std::array kHomeIslandTerms{
    localizable("SettingsWindow", "Home & Lock Screen"),
    "Home",
    "Widgets",
    "Edit Widgets",
    "Up Next",
    "Lock Screen",
    "Show Widgets on the Lock Screen",
};
constexpr std::array kRemindersIslandTerms{
    localizable("SettingsWindow", "Reminders"),
    "Reminders Access",
    "New Reminders Go To",
    "Lists",
    "When a Reminder Is Due",
    "Show It on the Island",
    "Play a Sound",
    "Adding by Voice",
    "Add a Reminder",
};
constexpr std::array kMusicIslandTerms{
    localizable("SettingsWindow", "Music"),
    "Now Playing",
    "Show What's Playing",
    "Find Cover Art Online",
    "Synced Lyrics",
    "Music Access",
};
constexpr std::array kWeatherIslandTerms{
    localizable("SettingsWindow", "Weather"),
    "Show the Weather",
    "Location",
    "Town",
};
constexpr std::array kWallpaperIslandTerms{
    localizable("SettingsWindow", "Wallpaper"),
    "Show on All Workspaces",
    "Shuffle",
    "Collection",
    "Your Pictures",
    "Add Pictures…",
    "Folders",
    "Add Folder…",
    "Desktop Picture",
};
constexpr std::array kClipboardIslandTerms{
    localizable("SettingsWindow", "Clipboard"),
    "Keep a Clipboard History",
    "Keep Clips For",
    "Clicking a Clip",
    "Ignored Apps",
};
constexpr std::array kAppsIslandTerms{
    localizable("SettingsWindow", "Apps"),
    "Add App…",
};
constexpr std::array kDownloadsIslandTerms{
    localizable("SettingsWindow", "Downloads"),
    "Show Downloads in the Island",
    "Add Folder…",
    "Show Progress on the Island",
    "Say When a Download Finishes",
};
constexpr std::array kNotificationsIslandTerms{
    localizable("SettingsWindow", "Notifications"),
    "App Notifications",
    "Show Notifications on the Island",
    "Keep a List of Notifications",
    "Apps That Stay in the Corner",
};
constexpr std::array kScreenshotsIslandTerms{
    localizable("SettingsWindow", "Screenshots"),
    "Save to a Folder",
    "Format",
    "Include the Window's Shadow",
    "Keep Recent Screenshots",
};
constexpr std::array kScreenRecordingIslandTerms{
    localizable("SettingsWindow", "Screen Recording"),
    "Screen Recordings",
    "Record the Microphone",
    "Record System Audio",
    "Show Clicks",
    "Frame Rate",
};
constexpr std::array kColorPickerIslandTerms{
    localizable("SettingsWindow", "Color Picker"),
    "Lowercase Hex",
};
constexpr std::array kCameraMirrorIslandTerms{
    localizable("SettingsWindow", "Camera Mirror"),
    "Camera",
    "Mirror Image",
    "Framing Guides",
    "Camera Access",
    "Put Back Under the Island",
};
constexpr std::array kKeepAwakeIslandTerms{
    localizable("SettingsWindow", "Keep Awake"),
    "Stay Active",
};
constexpr std::array kLiveActivitiesIslandTerms{
    localizable("SettingsWindow", "Live Activities"),
    "Show Dictation on the Island",
    "Count Down to the Next Meeting",
    "Ask About Meetings on the Island",
    "Show the AI Assistant on the Island",
    "Volume and Brightness",
};
constexpr std::array kAlertsIslandTerms{
    localizable("SettingsWindow", "Alerts"),
    "Charging",
    "Fully Charged",
    "Low Battery",
    "Wireless Headphones",
    "Caps Lock",
    "Drives",
};

}  // namespace

const char* islandSettingsPageTitle(IslandSettingsPage page) {
    return islandSettingsPageSearchTerms(page).front();
}

const char* islandSettingsPageSymbol(IslandSettingsPage page) {
    switch (page) {
        case IslandSettingsPage::home:
            return "house.fill";
        case IslandSettingsPage::reminders:
            return "checklist";
        case IslandSettingsPage::music:
            return "music.note";
        case IslandSettingsPage::weather:
            return "cloud.sun.fill";
        case IslandSettingsPage::wallpaper:
            return "photo.tv";
        case IslandSettingsPage::clipboard:
            return "list.clipboard";
        case IslandSettingsPage::apps:
            return "square.grid.3x3.fill";
        case IslandSettingsPage::downloads:
            return "arrow.down.circle";
        case IslandSettingsPage::notifications:
            return "bell.fill";
        case IslandSettingsPage::screenshots:
            return "camera.viewfinder";
        case IslandSettingsPage::screenRecording:
            return "record.circle";
        case IslandSettingsPage::colorPicker:
            return "eyedropper";
        case IslandSettingsPage::cameraMirror:
            return "web.camera";
        case IslandSettingsPage::keepAwake:
            return "cup.and.saucer";
        case IslandSettingsPage::liveActivities:
            return "waveform";
        case IslandSettingsPage::alerts:
            return "app.badge";
    }
    return "";
}

std::span<const char* const> islandSettingsPageSearchTerms(IslandSettingsPage page) {
    switch (page) {
        case IslandSettingsPage::home:
            return kHomeIslandTerms;
        case IslandSettingsPage::reminders:
            return kRemindersIslandTerms;
        case IslandSettingsPage::music:
            return kMusicIslandTerms;
        case IslandSettingsPage::weather:
            return kWeatherIslandTerms;
        case IslandSettingsPage::wallpaper:
            return kWallpaperIslandTerms;
        case IslandSettingsPage::clipboard:
            return kClipboardIslandTerms;
        case IslandSettingsPage::apps:
            return kAppsIslandTerms;
        case IslandSettingsPage::downloads:
            return kDownloadsIslandTerms;
        case IslandSettingsPage::notifications:
            return kNotificationsIslandTerms;
        case IslandSettingsPage::screenshots:
            return kScreenshotsIslandTerms;
        case IslandSettingsPage::screenRecording:
            return kScreenRecordingIslandTerms;
        case IslandSettingsPage::colorPicker:
            return kColorPickerIslandTerms;
        case IslandSettingsPage::cameraMirror:
            return kCameraMirrorIslandTerms;
        case IslandSettingsPage::keepAwake:
            return kKeepAwakeIslandTerms;
        case IslandSettingsPage::liveActivities:
            return kLiveActivitiesIslandTerms;
        case IslandSettingsPage::alerts:
            return kAlertsIslandTerms;
    }
    return kHomeIslandTerms;
}

std::vector<IslandSettingsPage> availableIslandSettingsPages(bool weatherAvailable) {
    std::vector<IslandSettingsPage> pages;
    for (const IslandSettingsPage page : allIslandSettingsPages)
        if (weatherAvailable || page != IslandSettingsPage::weather)
            pages.push_back(page);
    return pages;
}

}  // namespace korvane
