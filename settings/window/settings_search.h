#pragma once

// The settings window's search: which panes, pages and settings a text finds. With an empty text
// (or one of blanks) every pane is listed without a hint; otherwise, in pane order, each pane
// whose title holds the text, else whose first keyword or page term holds it (the pane's keywords
// first, then each page's terms in order), with that keyword or term as the hint and the page it
// was found on. There is no ranking. Each key is tested as written and in the interface language,
// so English words find settings in every language. Pure functions, main thread (the localizer is
// the program's).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/window/settings_page.h"
#include "settings/window/settings_pane.h"

namespace korvane {

struct SettingsSearchResult {
    SettingsPane pane = SettingsPane::general;
    // The page the match is on; none for the pane's own title or keywords.
    std::optional<SettingsPage> page;
    // The keyword or term that matched, an English key; none when the title matched or the text is
    // empty.
    std::optional<std::string> hint;
    // Whether the hint is a name (a speech model's or its maker's), shown as it stands.
    bool hintIsName = false;

    bool operator==(const SettingsSearchResult&) const = default;
};

// Looks an English key up in the interface language (the key itself when it has no entry).
using SettingsLocalizer = std::function<std::string(const std::string& key)>;

// The search text with space separators and tabs removed at both ends (line breaks stay).
std::string trimmedSearchText(std::string_view text);

std::vector<SettingsSearchResult> settingsSearchResults(std::string_view text,
                                                        const SettingsLocalizer& localize,
                                                        const SettingsPageCatalogue& catalogue);

// The first keyword or page term of `pane` holding `trimmed` (never empty).
std::optional<SettingsSearchResult> settingsPaneFirstMatch(SettingsPane pane,
                                                           std::string_view trimmed,
                                                           const SettingsLocalizer& localize,
                                                           const SettingsPageCatalogue& catalogue);

// Whether `text` holds `part`: case-insensitive, canonically equivalent forms matching, accents
// and other marks counting ("cafe" is not in "café"). An empty `part` is held by nothing.
bool searchTextContains(std::string_view text, std::string_view part);

}  // namespace korvane
