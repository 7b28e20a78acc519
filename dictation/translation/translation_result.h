#pragma once

// TranslationResult: a translated selection as the surfaces show it: the selected text, its
// translation and the target language code. A plain value.

#include <string>

namespace korvane {

struct TranslationResult {
    std::string original;
    std::string translation;
    std::string languageCode;

    bool operator==(const TranslationResult&) const = default;
};

}  // namespace korvane
