#pragma once

// The island's translation card for a translated selection: the source text, its translation
// and the target language, with the heights the card's two texts take when wrapped to the card's
// text width in the interface font; a translation taller than the card may grow scrolls.
// Main thread (reads the application font).

#include "dictation/translation/island_translation.h"
#include "dictation/translation/translation_result.h"

namespace korvane {

// The text width inside the widest (460-point) card, less its margins.
inline constexpr double kTranslationCardTextWidth = 420;
// The tallest the translation grows before it scrolls.
inline constexpr double kTranslationCardMaxTextHeight = 220;

IslandTranslation measuredTranslationCard(const TranslationResult& result);

}  // namespace korvane
