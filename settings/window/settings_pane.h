#pragma once

// SettingsPane: the nine panes of the settings window, in sidebar order, each with its title
// (an English text, also its key in the "SettingsWindow" context of the string table), symbol,
// tint and search keywords. A pane is stored and named by its raw value, the case name; any
// other text gives no pane. Plain values and pure lookups, any thread.

#include <optional>
#include <span>
#include <string_view>

#include "settings/storage/raw_value.h"
#include "settings/window/settings_tint.h"

namespace korvane {

enum class SettingsPane {
    general,
    island,
    dictation,
    selectedText,
    assistant,
    calendar,
    history,
    engineModels,
    shortcut,
};

inline constexpr RawValueTable<SettingsPane, 9> kSettingsPaneRawValues{{
    {SettingsPane::general, "general"},
    {SettingsPane::island, "island"},
    {SettingsPane::dictation, "dictation"},
    {SettingsPane::selectedText, "selectedText"},
    {SettingsPane::assistant, "assistant"},
    {SettingsPane::calendar, "calendar"},
    {SettingsPane::history, "history"},
    {SettingsPane::engineModels, "engineModels"},
    {SettingsPane::shortcut, "shortcut"},
}};

inline constexpr auto allSettingsPanes = allCasesIn(kSettingsPaneRawValues);

constexpr std::string_view rawValue(SettingsPane pane) {
    return rawValueIn(kSettingsPaneRawValues, pane);
}

constexpr std::optional<SettingsPane> settingsPaneFromRawValue(std::string_view text) {
    return caseForRawValue(kSettingsPaneRawValues, text);
}

// The English title; the island pane's is "Island", the shortcut pane's the singular "Shortcut".
const char* settingsPaneTitle(SettingsPane pane);
const char* settingsPaneSymbol(SettingsPane pane);
SettingsTint settingsPaneTint(SettingsPane pane);
// English texts, also string-table keys, in the order the search tries them. The General pane has
// no "Paste from Other Apps": pasting from other programs needs no permission on this desktop.
std::span<const char* const> settingsPaneKeywords(SettingsPane pane);

}  // namespace korvane
