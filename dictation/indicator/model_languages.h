#pragma once

// The languages of a speech model as the dictation choices use them. A model lists the language
// codes it supports; no list, or an empty one, means it takes any language. Pure functions, safe
// from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/translation_language.h"

namespace korvane {

// The pinned dictation language `code` as the model can take it: the code itself when it is
// "auto", when the model lists no codes, or when its codes hold it exactly; otherwise "auto".
std::string resolvedLanguage(const std::optional<std::vector<std::string>>& modelLanguageCodes,
                             std::string_view code);

// The model's languages ordered by their names in `locale` (empty: the current locale), the
// order of the dictation language pickers; none for a model without a list.
std::vector<TranslationLanguage> languagesByName(
    const std::optional<std::vector<std::string>>& modelLanguageCodes,
    std::string_view locale = {});

}  // namespace korvane
