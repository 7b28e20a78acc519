#pragma once

// IslandSettingsPage: the sixteen pages of the island pane of the settings window, in their
// order. Each is named in a settings destination by its raw value, the case name. Plain values,
// any thread.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class IslandSettingsPage {
    home,
    reminders,
    music,
    weather,
    wallpaper,
    clipboard,
    apps,
    downloads,
    notifications,
    screenshots,
    screenRecording,
    colorPicker,
    cameraMirror,
    keepAwake,
    liveActivities,
    alerts,
};

inline constexpr RawValueTable<IslandSettingsPage, 16> kIslandSettingsPageRawValues{{
    {IslandSettingsPage::home, "home"},
    {IslandSettingsPage::reminders, "reminders"},
    {IslandSettingsPage::music, "music"},
    {IslandSettingsPage::weather, "weather"},
    {IslandSettingsPage::wallpaper, "wallpaper"},
    {IslandSettingsPage::clipboard, "clipboard"},
    {IslandSettingsPage::apps, "apps"},
    {IslandSettingsPage::downloads, "downloads"},
    {IslandSettingsPage::notifications, "notifications"},
    {IslandSettingsPage::screenshots, "screenshots"},
    {IslandSettingsPage::screenRecording, "screenRecording"},
    {IslandSettingsPage::colorPicker, "colorPicker"},
    {IslandSettingsPage::cameraMirror, "cameraMirror"},
    {IslandSettingsPage::keepAwake, "keepAwake"},
    {IslandSettingsPage::liveActivities, "liveActivities"},
    {IslandSettingsPage::alerts, "alerts"},
}};

inline constexpr auto allIslandSettingsPages = allCasesIn(kIslandSettingsPageRawValues);

constexpr std::string_view rawValue(IslandSettingsPage page) {
    return rawValueIn(kIslandSettingsPageRawValues, page);
}

constexpr std::optional<IslandSettingsPage> islandSettingsPageFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandSettingsPageRawValues, text);
}

}  // namespace korvane
