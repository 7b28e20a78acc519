#include "settings/tools/tool_settings.h"

#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// The downloads page once had no switch of its own and followed the downloads alert.
bool islandDownloadsEnabledOf(const SettingsReader& read) {
    if (auto stored = read.flag("islandDownloadsEnabled"))
        return *stored;
    return read.flag("islandAlertDownloads").value_or(false);
}

}  // namespace

const std::vector<std::string>& defaultClipboardExcludedApps() {
    // The same password managers by their identifiers elsewhere, then by the desktop-file ids
    // their Linux packages install, which name the windows copies come from here.
    static const std::vector<std::string> apps{
        "com.apple.Passwords",
        "com.apple.keychainaccess",
        "com.1password.1password",
        "com.agilebits.onepassword7",
        "com.bitwarden.desktop",
        "org.keepassxc.keepassxc",
        "com.lastpass.LastPass",
        "in.sinew.Enpass-Desktop",
        "org.gnome.seahorse.Application",
        "1password",
        "bitwarden",
        "org.keepassxc.KeePassXC",
        "enpass",
    };
    return apps;
}

ToolSettings::ToolSettings(const SettingsLoad& load)
    : clipboardHistoryEnabled(load.flag("clipboardHistoryEnabled", false)),
      clipboardRetention(load.enumeration("clipboardRetention", HistoryRetention::month,
                                          historyRetentionFromRawValue)),
      clipboardClickPastes(load.flag("clipboardClickPastes", true)),
      clipboardCompactCards(load.flag("clipboardCompactCards", true)),
      clipboardExcludedApps(load.textList("clipboardExcludedApps", defaultClipboardExcludedApps())),
      islandDownloadsEnabled(
          load.with<Setting<bool>>("islandDownloadsEnabled", islandDownloadsEnabledOf(load.read))),
      islandDownloadFolders(load.textList("islandDownloadFolders")),
      islandDownloadsOnRidud(load.flag("islandDownloadsOnRidud", true)),
      islandDownloadsViewStyle(load.enumeration(
          "islandDownloadsViewStyle", DownloadsViewStyle::icons, downloadsViewStyleFromRawValue)),
      wallpaperFolders(load.textList("wallpaperFolders")),
      wallpaperPictures(load.textList("wallpaperPictures")),
      wallpaperPlacement(load.enumeration("wallpaperPlacement", WallpaperPlacement::fill,
                                          wallpaperPlacementFromRawValue)),
      wallpaperCollection(load.text("wallpaperCollection", "pictures")),
      wallpaperAllSpaces(load.flag("wallpaperAllSpaces", true)),
      wallpaperShuffle(load.enumeration("wallpaperShuffle", WallpaperShuffleInterval::never,
                                        wallpaperShuffleIntervalFromRawValue)),
      wallpaperShuffleSource(load.text("wallpaperShuffleSource", "pictures")),
      islandAppNotificationsEnabled(load.flag("islandAppNotificationsEnabled", false)),
      islandAppNotificationKeptApps(load.textList("islandAppNotificationKeptApps")),
      islandAppNotificationsKeepList(load.flag("islandAppNotificationsKeepList", true)),
      remindersAlertOnRidud(load.flag("remindersAlertOnRidud", true)),
      remindersPlaysSound(load.flag("remindersPlaysSound", false)),
      remindersListID(load.optionalText("remindersListID")),
      remindersHiddenListIDs(load.textList("remindersHiddenListIDs")) {}

}  // namespace korvane
