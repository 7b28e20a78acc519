#pragma once

// The settings of the island's everyday tools: clipboard history, the downloads watcher,
// wallpapers, the mirror of other applications' notifications, and reminders (the reminder
// shortcut is in shortcut_settings.h). One group of AppSettings (app_settings.h); each key is the
// member's name.

#include <optional>
#include <string>
#include <vector>

#include "settings/storage/setting.h"
#include "settings/tools/downloads_view_style.h"
#include "settings/tools/history_retention.h"
#include "settings/tools/wallpaper_placement.h"
#include "settings/tools/wallpaper_shuffle_interval.h"

namespace korvane {

struct SettingsLoad;

// Password and keychain applications whose copies the clipboard history never records, unless
// the user changes the list.
const std::vector<std::string>& defaultClipboardExcludedApps();

struct ToolSettings {
    explicit ToolSettings(const SettingsLoad& load);

    Setting<bool> clipboardHistoryEnabled;
    Setting<HistoryRetention> clipboardRetention;
    Setting<bool> clipboardClickPastes;
    Setting<bool> clipboardCompactCards;
    Setting<std::vector<std::string>> clipboardExcludedApps;  // application identifiers
    Setting<bool> islandDownloadsEnabled;
    Setting<std::vector<std::string>> islandDownloadFolders;  // folder paths
    Setting<bool> islandDownloadsOnRidud;
    Setting<DownloadsViewStyle> islandDownloadsViewStyle;
    Setting<std::vector<std::string>> wallpaperFolders;  // folder paths
    Setting<std::vector<std::string>> wallpaperPictures;
    Setting<WallpaperPlacement> wallpaperPlacement;
    // "pictures", "colors", "added", or "folder:" and a folder path.
    Setting<std::string> wallpaperCollection;
    Setting<bool> wallpaperAllSpaces;
    Setting<WallpaperShuffleInterval> wallpaperShuffle;
    Setting<std::string> wallpaperShuffleSource;  // the same ids as wallpaperCollection
    Setting<bool> islandAppNotificationsEnabled;
    Setting<std::vector<std::string>> islandAppNotificationKeptApps;
    Setting<bool> islandAppNotificationsKeepList;
    Setting<bool> remindersAlertOnRidud;
    Setting<bool> remindersPlaysSound;
    Setting<std::optional<std::string>> remindersListID;  // the list new reminders go to
    Setting<std::vector<std::string>> remindersHiddenListIDs;
};

}  // namespace korvane
