#pragma once

// DictationSettingsPage: the seven pages the dictation pane pushes, in their order, each with its
// title (English, also its string-table key in the "SettingsWindow" context), row symbol, tint and
// search terms. Named by its raw value, the case name; only the exact text makes a page. Plain
// values and pure lookups, any thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/storage/raw_value.h"
#include "settings/window/settings_tint.h"

namespace korvane {

enum class DictationSettingsPage {
    speechModel,
    recording,
    vocabulary,
    cleanup,
    translation,
    history,
    statistics,
};

inline constexpr RawValueTable<DictationSettingsPage, 7> kDictationSettingsPageRawValues{{
    {DictationSettingsPage::speechModel, "speechModel"},
    {DictationSettingsPage::recording, "recording"},
    {DictationSettingsPage::vocabulary, "vocabulary"},
    {DictationSettingsPage::cleanup, "cleanup"},
    {DictationSettingsPage::translation, "translation"},
    {DictationSettingsPage::history, "history"},
    {DictationSettingsPage::statistics, "statistics"},
}};

inline constexpr auto allDictationSettingsPages = allCasesIn(kDictationSettingsPageRawValues);

constexpr std::string_view rawValue(DictationSettingsPage page) {
    return rawValueIn(kDictationSettingsPageRawValues, page);
}

constexpr std::optional<DictationSettingsPage> dictationSettingsPageFromRawValue(
    std::string_view text) {
    return caseForRawValue(kDictationSettingsPageRawValues, text);
}

const char* dictationSettingsPageTitle(DictationSettingsPage page);
const char* dictationSettingsPageSymbol(DictationSettingsPage page);
SettingsTint dictationSettingsPageTint(DictationSettingsPage page);

// The page's own fixed search terms, its title first. The speech-model page's terms go on with
// each speech model's name and vendor (dictationSettingsPageSearchTerms adds them).
std::span<const char* const> dictationSettingsPageFixedTerms(DictationSettingsPage page);

// A speech model as the speech-model page's search terms name it.
struct SpeechModelTerms {
    std::string name;
    std::string vendor;
};

// The fixed terms, then for the speech-model page the name and vendor of each of `models` in
// their order.
std::vector<std::string> dictationSettingsPageSearchTerms(DictationSettingsPage page,
                                                          std::span<const SpeechModelTerms> models);

}  // namespace korvane
