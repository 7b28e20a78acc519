#pragma once

// The island's translation card payload built from a translated selection: the original made one
// paragraph (each line trimmed of spaces and tabs, empty lines dropped, the rest joined by single
// spaces), the translation trimmed of white space and line breaks at both ends (inner line breaks
// kept), and the heights the card's two boxes take at the card's 428-point text width: the
// translation at 14 points, at least one line and at most 170 points (past that its box
// scrolls), the original at 11 points, at most two lines, 0 when there is none. Heights are
// whole points, rounded up. The measurement is the caller's (the program's is the system font's
// own, island_translation_card.h). Plain C++, the caller's thread.

#include <string>
#include <string_view>

#include "dictation/translation/island_translation.h"

namespace korvane {

struct TranslationResult;

inline constexpr double kTranslationCardTextWidth = 428;
inline constexpr double kTranslationCardMaxTextHeight = 170;
inline constexpr double kTranslationCardTranslationSize = 14;
inline constexpr double kTranslationCardOriginalSize = 11;

// How tall text set in the system font stands.
class TranslationCardMeasurer {
public:
    virtual ~TranslationCardMeasurer() = default;
    // The height of `text` in the system font of `size` points, wrapped at `width`; unrounded.
    virtual double wrappedHeight(std::string_view text, double size, double width) const = 0;
    // The default height of one line of the system font of `size` points; unrounded.
    virtual double lineHeight(double size) const = 0;
};

// `text`'s lines, each trimmed of spaces and tabs, empty ones dropped, joined by single spaces.
std::string oneParagraph(std::string_view text);

IslandTranslation buildIslandTranslation(const TranslationResult& result,
                                         const TranslationCardMeasurer& measurer);

}  // namespace korvane
