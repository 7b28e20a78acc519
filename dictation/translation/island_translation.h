#pragma once

// IslandTranslation: a translation result as the island shows it, with the measured heights in
// points of the translated and the original text. Plain value, any thread.

#include <string>

#include "settings/dictation/translation_language.h"

namespace korvane {

struct IslandTranslation {
    std::string original;
    std::string translation;
    TranslationLanguage language;
    double translationHeight = 0;
    double originalHeight = 0;
    bool scrolls = false;

    bool operator==(const IslandTranslation&) const = default;
};

}  // namespace korvane
