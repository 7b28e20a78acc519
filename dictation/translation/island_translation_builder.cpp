#include "dictation/translation/island_translation_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/unicode_text.h"
#include "dictation/translation/translation_result.h"

namespace korvane {
namespace {

// The length of the line break that starts at `at`, 0 when none does: line feed, vertical tab,
// form feed, carriage return (with a line feed after it: both), U+0085, U+2028 and U+2029.
std::size_t lineBreakAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned char first = byte(at);
    if (first == '\r')
        return byte(at + 1) == '\n' ? 2 : 1;
    if (first == '\n' || first == '\v' || first == '\f')
        return 1;
    if (first == 0xC2 && byte(at + 1) == 0x85)
        return 2;
    if (first == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9))
        return 3;
    return 0;
}

}  // namespace

std::string oneParagraph(std::string_view text) {
    std::string paragraph;
    std::size_t start = 0;
    const auto take = [&](std::size_t end) {
        const std::string line = trimmedWhitespace(text.substr(start, end - start));
        if (line.empty())
            return;
        if (!paragraph.empty())
            paragraph += ' ';
        paragraph += line;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = lineBreakAt(text, at)) {
            take(at);
            at += length;
            start = at;
        } else {
            ++at;
        }
    }
    take(text.size());
    return paragraph;
}

IslandTranslation buildIslandTranslation(const TranslationResult& result,
                                         const TranslationCardMeasurer& measurer) {
    IslandTranslation card;
    card.translation = trimmedWhitespace(result.translation);
    card.original = oneParagraph(result.original);
    card.language = TranslationLanguage{result.languageCode};

    const double measured =
        card.translation.empty()
            ? 0
            : std::ceil(measurer.wrappedHeight(card.translation, kTranslationCardTranslationSize,
                                               kTranslationCardTextWidth));
    const double oneLine = std::ceil(measurer.lineHeight(kTranslationCardTranslationSize));
    card.translationHeight = std::min(std::max(measured, oneLine), kTranslationCardMaxTextHeight);
    card.scrolls = measured > kTranslationCardMaxTextHeight;
    if (!card.original.empty()) {
        const double original = std::ceil(measurer.wrappedHeight(
            card.original, kTranslationCardOriginalSize, kTranslationCardTextWidth));
        const double twoLines = 2 * std::ceil(measurer.lineHeight(kTranslationCardOriginalSize));
        card.originalHeight = std::min(original, twoLines);
    }
    return card;
}

}  // namespace korvane
