#include "settings/window/settings_search.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace korvane {
namespace {

// Case-folded, then fully decomposed, so that precomposed and combining forms compare equal.
icu::UnicodeString settingsSearchForm(std::string_view text) {
    icu::UnicodeString folded =
        icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
            .foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return folded;
    icu::UnicodeString decomposed = nfd->normalize(folded, status);
    return U_FAILURE(status) ? folded : decomposed;
}

bool isSearchMark(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
           type == U_COMBINING_SPACING_MARK;
}

// Space separators and tabs; line breaks are not blanks here.
bool isSearchBlank(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

bool settingsKeyHolds(const std::string& key, std::string_view trimmed,
                      const SettingsLocalizer& localize) {
    if (searchTextContains(key, trimmed))
        return true;
    const std::string local = localize(key);
    return local != key && searchTextContains(local, trimmed);
}

}  // namespace

bool searchTextContains(std::string_view text, std::string_view part) {
    if (part.empty())
        return false;
    const icu::UnicodeString haystack = settingsSearchForm(text);
    const icu::UnicodeString needle = settingsSearchForm(part);
    if (needle.isEmpty())
        return false;
    for (int32_t at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        // A match that ends inside a character (before its accent) is no match: marks count.
        const int32_t end = at + needle.length();
        if (end >= haystack.length() || !isSearchMark(haystack.char32At(end)))
            return true;
    }
    return false;
}

std::string trimmedSearchText(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t start = 0;
    int32_t end = unicode.length();
    while (start < end && isSearchBlank(unicode.char32At(start)))
        start = unicode.moveIndex32(start, 1);
    while (end > start) {
        const int32_t before = unicode.moveIndex32(end, -1);
        if (!isSearchBlank(unicode.char32At(before)))
            break;
        end = before;
    }
    std::string trimmed;
    unicode.tempSubStringBetween(start, end).toUTF8String(trimmed);
    return trimmed;
}

std::optional<SettingsSearchResult> settingsPaneFirstMatch(SettingsPane pane,
                                                           std::string_view trimmed,
                                                           const SettingsLocalizer& localize,
                                                           const SettingsPageCatalogue& catalogue) {
    for (const char* keyword : settingsPaneKeywords(pane)) {
        const std::string key(keyword);
        if (settingsKeyHolds(key, trimmed, localize))
            return SettingsSearchResult{.pane = pane, .page = std::nullopt, .hint = key};
    }
    // A speech model's name and maker are names, the same in every language.
    const auto isName = [&catalogue](const std::string& term) {
        return std::any_of(
            catalogue.speechModels.begin(), catalogue.speechModels.end(),
            [&term](const auto& model) { return model.name == term || model.vendor == term; });
    };
    for (const SettingsPage& page : settingsPanePages(pane, catalogue)) {
        for (const std::string& term : page.searchTerms(catalogue)) {
            const bool name = isName(term);
            if (name ? searchTextContains(term, trimmed)
                     : settingsKeyHolds(term, trimmed, localize))
                return SettingsSearchResult{
                    .pane = pane, .page = page, .hint = term, .hintIsName = name};
        }
    }
    return std::nullopt;
}

std::vector<SettingsSearchResult> settingsSearchResults(std::string_view text,
                                                        const SettingsLocalizer& localize,
                                                        const SettingsPageCatalogue& catalogue) {
    const std::string trimmed = trimmedSearchText(text);
    std::vector<SettingsSearchResult> results;
    for (const SettingsPane pane : allSettingsPanes) {
        if (trimmed.empty() || settingsKeyHolds(settingsPaneTitle(pane), trimmed, localize)) {
            results.push_back({.pane = pane});
            continue;
        }
        if (auto match = settingsPaneFirstMatch(pane, trimmed, localize, catalogue))
            results.push_back(std::move(*match));
    }
    return results;
}

}  // namespace korvane
