#pragma once

// SettingsPage: a page pushed on a pane of the settings window: one of the dictation pane's
// pages or one of the island pane's. Two pages are equal when they are the same page of the same
// pane. Plain value, any thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/window/dictation_settings_page.h"
#include "settings/window/island_settings_page.h"
#include "settings/window/settings_pane.h"

namespace korvane {

// What the pages' search terms and the island pane's page list depend on at run time.
struct SettingsPageCatalogue {
    // Whether the island has its weather page.
    bool weatherAvailable = true;
    // The speech models, in catalogue order.
    std::vector<SpeechModelTerms> speechModels;
};

class SettingsPage {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a page names its pane by its type.
    SettingsPage(DictationSettingsPage page) : payload_(page) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    SettingsPage(IslandSettingsPage page) : payload_(page) {}

    SettingsPane pane() const;
    // The page's name within its pane ("cleanup", "downloads").
    std::string_view rawValue() const;
    // The English title.
    const char* title() const;
    const char* symbol() const;
    std::vector<std::string> searchTerms(const SettingsPageCatalogue& catalogue) const;

    std::optional<DictationSettingsPage> dictation() const;
    std::optional<IslandSettingsPage> island() const;

    bool operator==(const SettingsPage&) const = default;

private:
    std::variant<DictationSettingsPage, IslandSettingsPage> payload_;
};

// The page of `pane` named `text`; none when the pane has no such page.
std::optional<SettingsPage> settingsPageFromRawValue(SettingsPane pane, std::string_view text);

// The pages `pane` pushes, in order: the dictation pages, the island's available pages, else
// none.
std::vector<SettingsPage> settingsPanePages(SettingsPane pane,
                                            const SettingsPageCatalogue& catalogue);

}  // namespace korvane
