#include "dictation/indicator/model_languages.h"

#include <algorithm>

namespace korvane {

std::string resolvedLanguage(const std::optional<std::vector<std::string>>& modelLanguageCodes,
                             std::string_view code) {
    if (code == "auto" || !modelLanguageCodes || modelLanguageCodes->empty())
        return std::string(code);
    const auto& codes = *modelLanguageCodes;
    if (std::find(codes.begin(), codes.end(), code) != codes.end())
        return std::string(code);
    return "auto";
}

std::vector<TranslationLanguage> languagesByName(
    const std::optional<std::vector<std::string>>& modelLanguageCodes, std::string_view locale) {
    std::vector<TranslationLanguage> languages;
    if (!modelLanguageCodes)
        return languages;
    for (auto& code : TranslationLanguage::sortedByName(*modelLanguageCodes, locale))
        languages.push_back({std::move(code)});
    return languages;
}

}  // namespace korvane
