#pragma once

// IslandSettingsPage: the sixteen pages of the island pane of the settings window, in their
// order, each with its title (English, also its string-table key in the "SettingsWindow"
// context), symbol and fixed search terms (English, not looked up). Each is named in a settings
// destination by its raw value, the case name. Plain values and pure lookups, any thread.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// The row id of the Weather page's Town field, which a settings destination names to have the
// window opened there for a town to be typed.
inline constexpr const char* kIslandWeatherTownField = "town";

constexpr std::string_view rawValue(IslandSettingsPage page) {
    return rawValueIn(kIslandSettingsPageRawValues, page);
}

constexpr std::optional<IslandSettingsPage> islandSettingsPageFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandSettingsPageRawValues, text);
}

const char* islandSettingsPageTitle(IslandSettingsPage page);
const char* islandSettingsPageSymbol(IslandSettingsPage page);
// The page's own title first.
std::span<const char* const> islandSettingsPageSearchTerms(IslandSettingsPage page);
// Every page in order, without the weather page when the program has no weather.
std::vector<IslandSettingsPage> availableIslandSettingsPages(bool weatherAvailable);

}  // namespace korvane
