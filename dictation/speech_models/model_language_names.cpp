#include "dictation/speech_models/model_language_names.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "core/format/format_locale.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {

namespace {

icu::Locale localeNamed(std::string_view name) {
    return icu::Locale(resolvedFormatLocale(name).c_str());
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string languageDisplayName(std::string_view code, std::string_view locale) {
    icu::UnicodeString name;
    icu::Locale(std::string(code).c_str()).getDisplayLanguage(localeNamed(locale), name);
    const std::string text = utf8(name);
    // ICU answers with the code itself when it has no name.
    if (text.empty() || upperCased(text) == upperCased(code))
        return std::string(code);
    return capitalized(text);
}

std::string localeDisplayName(std::string_view identifier, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale named = icu::Locale::forLanguageTag(std::string(identifier), status);
    if (U_FAILURE(status))
        return std::string(identifier);
    icu::UnicodeString name;
    named.getDisplayName(localeNamed(locale), name);
    const std::string text = utf8(name);
    return text.empty() ? std::string(identifier) : text;
}

std::vector<std::string> sortedNames(std::vector<std::string> names, std::string_view locale) {
    std::stable_sort(names.begin(), names.end(), [locale](const auto& a, const auto& b) {
        return compareText(a, b, locale) < 0;
    });
    return names;
}

std::string languagesChipLabel(const ASRModel& model, std::string_view locale) {
    if (model.engine == ModelEngine::nemotronMultilingual)
        return localized("LanguagesChip", "100+ Languages");
    if (model.engine == ModelEngine::pocketSphinx)
        return localized("LanguagesChip", "System Languages");
    if (!model.languageCodes)
        return model.localizedLanguages();
    if (model.languageCodes->size() == 1)
        return languageDisplayName(model.languageCodes->front(), locale);
    return pluralText(
        localized("LanguagesChip", "{count, plural, one {# Language} other {# Languages}}"),
        static_cast<std::int64_t>(model.languageCodes->size()), locale);
}

std::optional<std::vector<std::string>> languagesPopoverNames(
    const ASRModel& model, const std::optional<std::vector<std::string>>& systemLocaleNames,
    std::string_view locale) {
    if (model.engine == ModelEngine::pocketSphinx)
        return systemLocaleNames;
    if (!model.languageCodes)
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& code : *model.languageCodes)
        names.push_back(languageDisplayName(code, locale));
    return sortedNames(std::move(names), locale);
}

std::vector<std::string> systemLocaleNames(const std::vector<std::string>& identifiers,
                                           std::string_view locale) {
    std::vector<std::string> names;
    for (const std::string& identifier : identifiers)
        names.push_back(localeDisplayName(identifier, locale));
    return sortedNames(std::move(names), locale);
}

std::string languagesPopoverFootnote(const ASRModel& model) {
    if (model.engine == ModelEngine::pocketSphinx)
        return localized("LanguagesPopover",
                         "Provided and updated by the system's packages. Korvane transcribes "
                         "using your system language.");
    return localized("LanguagesPopover", "The spoken language is detected automatically.");
}

}  // namespace korvane
