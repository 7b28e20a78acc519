#pragma once

// The island's translation card for a translated selection (island_translation_builder.h for its
// rules), measured in the program's system font as the card's texts draw it: one point per
// logical pixel, wrapped at words. Main thread (reads the application font).

#include "dictation/translation/island_translation.h"
#include "dictation/translation/translation_result.h"

namespace korvane {

IslandTranslation measuredTranslationCard(const TranslationResult& result);

}  // namespace korvane
