#include "settings/window/settings_page.h"

namespace korvane {

SettingsPane SettingsPage::pane() const {
    return dictation() ? SettingsPane::dictation : SettingsPane::island;
}

std::string_view SettingsPage::rawValue() const {
    return std::visit([](auto page) { return korvane::rawValue(page); }, payload_);
}

const char* SettingsPage::title() const {
    if (const auto page = dictation())
        return dictationSettingsPageTitle(*page);
    return islandSettingsPageTitle(*island());
}

const char* SettingsPage::symbol() const {
    if (const auto page = dictation())
        return dictationSettingsPageSymbol(*page);
    return islandSettingsPageSymbol(*island());
}

std::vector<std::string> SettingsPage::searchTerms(const SettingsPageCatalogue& catalogue) const {
    if (const auto page = dictation())
        return dictationSettingsPageSearchTerms(*page, catalogue.speechModels);
    const auto terms = islandSettingsPageSearchTerms(*island());
    return {terms.begin(), terms.end()};
}

std::optional<DictationSettingsPage> SettingsPage::dictation() const {
    if (const auto* page = std::get_if<DictationSettingsPage>(&payload_))
        return *page;
    return std::nullopt;
}

std::optional<IslandSettingsPage> SettingsPage::island() const {
    if (const auto* page = std::get_if<IslandSettingsPage>(&payload_))
        return *page;
    return std::nullopt;
}

std::optional<SettingsPage> settingsPageFromRawValue(SettingsPane pane, std::string_view text) {
    if (pane == SettingsPane::dictation) {
        if (const auto page = dictationSettingsPageFromRawValue(text))
            return SettingsPage(*page);
    } else if (pane == SettingsPane::island) {
        if (const auto page = islandSettingsPageFromRawValue(text))
            return SettingsPage(*page);
    }
    return std::nullopt;
}

std::vector<SettingsPage> settingsPanePages(SettingsPane pane,
                                            const SettingsPageCatalogue& catalogue) {
    std::vector<SettingsPage> pages;
    if (pane == SettingsPane::dictation) {
        for (const DictationSettingsPage page : allDictationSettingsPages)
            pages.emplace_back(page);
    } else if (pane == SettingsPane::island) {
        for (const IslandSettingsPage page :
             availableIslandSettingsPages(catalogue.weatherAvailable))
            pages.emplace_back(page);
    }
    return pages;
}

}  // namespace korvane
