#include "settings/window/island_settings_page.h"

#include <array>

#include "core/localized.h"

namespace korvane {
namespace {

// Each list begins with the page's title; the rest are the page's headings and controls as
// written, matched as they stand and in the interface language.
constexpr std::array kHomeIslandTerms{
    localizable("SettingsWindow", "Home & Lock Screen"),
    localizable("SettingsWindow", "Home"),
    localizable("SettingsWindow", "Widgets"),
    localizable("SettingsWindow", "Edit Widgets"),
    localizable("SettingsWindow", "Up Next"),
    localizable("SettingsWindow", "Lock Screen"),
    localizable("SettingsWindow", "Show Widgets on the Lock Screen"),
};
constexpr std::array kRemindersIslandTerms{
    localizable("SettingsWindow", "Reminders"),
    localizable("SettingsWindow", "Reminders Access"),
    localizable("SettingsWindow", "New Reminders Go To"),
    localizable("SettingsWindow", "Lists"),
    localizable("SettingsWindow", "When a Reminder Is Due"),
    localizable("SettingsWindow", "Show It on the Island"),
    localizable("SettingsWindow", "Play a Sound"),
    localizable("SettingsWindow", "Adding by Voice"),
    localizable("SettingsWindow", "Add a Reminder"),
};
constexpr std::array kMusicIslandTerms{
    localizable("SettingsWindow", "Music"),
    localizable("SettingsWindow", "Now Playing"),
    localizable("SettingsWindow", "Show What's Playing"),
    localizable("SettingsWindow", "Find Cover Art Online"),
    localizable("SettingsWindow", "Synced Lyrics"),
    localizable("SettingsWindow", "Music Access"),
};
constexpr std::array kWeatherIslandTerms{
    localizable("SettingsWindow", "Weather"),
    localizable("SettingsWindow", "Show the Weather"),
    localizable("SettingsWindow", "Location"),
    localizable("SettingsWindow", "Town"),
};
constexpr std::array kWallpaperIslandTerms{
    localizable("SettingsWindow", "Wallpaper"),
    localizable("SettingsWindow", "Show on All Workspaces"),
    localizable("SettingsWindow", "Shuffle"),
    localizable("SettingsWindow", "Collection"),
    localizable("SettingsWindow", "Your Pictures"),
    localizable("SettingsWindow", "Add Pictures…"),
    localizable("SettingsWindow", "Folders"),
    localizable("SettingsWindow", "Add Folder…"),
    localizable("SettingsWindow", "Desktop Picture"),
};
constexpr std::array kClipboardIslandTerms{
    localizable("SettingsWindow", "Clipboard"),
    localizable("SettingsWindow", "Keep a Clipboard History"),
    localizable("SettingsWindow", "Keep Clips For"),
    localizable("SettingsWindow", "Clicking a Clip"),
    localizable("SettingsWindow", "Ignored Apps"),
};
constexpr std::array kAppsIslandTerms{
    localizable("SettingsWindow", "Apps"),
    localizable("SettingsWindow", "Add App…"),
};
constexpr std::array kDownloadsIslandTerms{
    localizable("SettingsWindow", "Downloads"),
    localizable("SettingsWindow", "Show Downloads in the Island"),
    localizable("SettingsWindow", "Add Folder…"),
    localizable("SettingsWindow", "Show Progress on the Island"),
    localizable("SettingsWindow", "Say When a Download Finishes"),
};
constexpr std::array kNotificationsIslandTerms{
    localizable("SettingsWindow", "Notifications"),
    localizable("SettingsWindow", "App Notifications"),
    localizable("SettingsWindow", "Show Notifications on the Island"),
    localizable("SettingsWindow", "Keep a List of Notifications"),
    localizable("SettingsWindow", "Apps That Stay in the Corner"),
};
constexpr std::array kScreenshotsIslandTerms{
    localizable("SettingsWindow", "Screenshots"),
    localizable("SettingsWindow", "Save to a Folder"),
    localizable("SettingsWindow", "Format"),
    localizable("SettingsWindow", "Include the Window's Shadow"),
    localizable("SettingsWindow", "Keep Recent Screenshots"),
};
constexpr std::array kScreenRecordingIslandTerms{
    localizable("SettingsWindow", "Screen Recording"),
    localizable("SettingsWindow", "Screen Recordings"),
    localizable("SettingsWindow", "Record the Microphone"),
    localizable("SettingsWindow", "Record System Audio"),
    localizable("SettingsWindow", "Show Clicks"),
    localizable("SettingsWindow", "Frame Rate"),
};
constexpr std::array kColorPickerIslandTerms{
    localizable("SettingsWindow", "Color Picker"),
    localizable("SettingsWindow", "Lowercase Hex"),
};
constexpr std::array kCameraMirrorIslandTerms{
    localizable("SettingsWindow", "Camera Mirror"),
    localizable("SettingsWindow", "Camera"),
    localizable("SettingsWindow", "Mirror Image"),
    localizable("SettingsWindow", "Framing Guides"),
    localizable("SettingsWindow", "Camera Access"),
    localizable("SettingsWindow", "Put Back Under the Island"),
};
constexpr std::array kKeepAwakeIslandTerms{
    localizable("SettingsWindow", "Keep Awake"),
    localizable("SettingsWindow", "Stay Active"),
};
constexpr std::array kLiveActivitiesIslandTerms{
    localizable("SettingsWindow", "Live Activities"),
    localizable("SettingsWindow", "Show Dictation on the Island"),
    localizable("SettingsWindow", "Count Down to the Next Meeting"),
    localizable("SettingsWindow", "Ask About Meetings on the Island"),
    localizable("SettingsWindow", "Show the AI Assistant on the Island"),
    localizable("SettingsWindow", "Volume and Brightness"),
};
constexpr std::array kAlertsIslandTerms{
    localizable("SettingsWindow", "Alerts"),
    localizable("SettingsWindow", "Charging"),
    localizable("SettingsWindow", "Fully Charged"),
    localizable("SettingsWindow", "Low Battery"),
    localizable("SettingsWindow", "Wireless Headphones"),
    localizable("SettingsWindow", "Caps Lock"),
    localizable("SettingsWindow", "Drives"),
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
