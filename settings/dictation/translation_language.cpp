#include "settings/dictation/translation_language.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

#include "core/format/format_locale.h"
#include "core/text/text_normalize.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr std::array<std::string_view, 29> kSupportedCodes{
    "en", "es", "fr", "de", "it", "pt", "nl", "pl", "uk", "cs", "sv", "da", "fi", "nb", "el",
    "hu", "ro", "tr", "ar", "he", "hi", "zh", "ja", "ko", "vi", "th", "id", "ms", "fil"};

icu::Locale localeNamed(std::string_view name) {
    return icu::Locale(resolvedFormatLocale(name).c_str());
}

// The language name of `code` in `inLocale`, capitalized; none when ICU has no name for it (it
// then answers with the code itself).
std::optional<std::string> languageName(std::string_view code, const icu::Locale& inLocale) {
    const icu::Locale language(std::string(code).c_str());
    icu::UnicodeString name;
    language.getDisplayLanguage(inLocale, name);
    std::string text;
    name.toUTF8String(text);
    if (text.empty() || upperCased(text) == upperCased(code)) {
        return std::nullopt;
    }
    return capitalized(text);
}

std::string nameOrFallback(std::string_view code, const icu::Locale& inLocale) {
    if (auto name = languageName(code, inLocale))
        return *name;
    if (auto english = languageName(code, icu::Locale::getEnglish()))
        return *english;
    return upperCased(code);
}

// Names are compared as canonically equivalent texts.
bool sameName(std::string_view a, std::string_view b) {
    return normalizeText(a, NormalizationForm::Nfc) == normalizeText(b, NormalizationForm::Nfc);
}

}  // namespace

const std::vector<TranslationLanguage>& TranslationLanguage::all() {
    static const std::vector<TranslationLanguage> languages = [] {
        std::vector<TranslationLanguage> list;
        for (auto code : kSupportedCodes)
            list.push_back({std::string(code)});
        return list;
    }();
    return languages;
}

std::optional<std::string> TranslationLanguage::supported(std::string_view code) {
    for (const auto& language : all()) {
        if (language.code == code)
            return language.code;
    }
    return std::nullopt;
}

std::string TranslationLanguage::defaultCode(std::string_view locale) {
    const icu::Locale named = localeNamed(locale);
    const std::string language = named.getLanguage();
    if (!language.empty() && supported(language))
        return language;
    return "en";
}

std::string TranslationLanguage::displayName(std::string_view locale) const {
    return nameOrFallback(code, localeNamed(locale));
}

std::string TranslationLanguage::nativeName() const {
    return nameOrFallback(code, icu::Locale(code.c_str()));
}

std::string TranslationLanguage::promptName() const {
    const std::string english = nameOrFallback(code, icu::Locale::getEnglish());
    const std::string native = nativeName();
    if (sameName(english, native))
        return english;
    return english + " (" + native + ")";
}

std::string TranslationLanguage::label(std::string_view locale) const {
    const std::string display = displayName(locale);
    const std::string native = nativeName();
    if (sameName(display, native))
        return display;
    return display + " \u2014 " + native;
}

std::vector<std::string> TranslationLanguage::toggled(std::string_view code,
                                                      const std::vector<std::string>& codes) {
    std::vector<std::string> result = codes;
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
        std::erase(result, code);
    } else {
        result.emplace_back(code);
    }
    return result;
}

std::pair<std::vector<std::string>, std::vector<std::string>> TranslationLanguage::partition(
    const std::vector<std::string>& codes, const std::vector<std::string>& pinned) {
    std::pair<std::vector<std::string>, std::vector<std::string>> parts;
    for (const auto& code : codes) {
        const bool isPinned = std::find(pinned.begin(), pinned.end(), code) != pinned.end();
        (isPinned ? parts.first : parts.second).push_back(code);
    }
    return parts;
}

std::vector<std::string> TranslationLanguage::sortedByName(const std::vector<std::string>& codes,
                                                           std::string_view locale) {
    const icu::Locale inLocale = localeNamed(locale);
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& code : codes)
        named.emplace_back(nameOrFallback(code, inLocale), code);
    const std::string localeName = inLocale.getName();
    std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
        return compareText(a.first, b.first, localeName) < 0;
    });
    std::vector<std::string> sorted;
    for (auto& entry : named)
        sorted.push_back(std::move(entry.second));
    return sorted;
}

}  // namespace korvane
