#include "dictation/polish/polish_guard.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/text_characters.h"

namespace korvane {
namespace {

constexpr std::size_t kSystemCount = static_cast<std::size_t>(WritingSystem::other) + 1;

struct LetterCensus {
    std::array<std::size_t, kSystemCount> letters{};
    std::size_t wordsWithLetters = 0;

    std::size_t count(WritingSystem system) const {
        return letters[static_cast<std::size_t>(system)];
    }

    std::optional<WritingSystem> dominant() const {
        const auto most = std::max_element(letters.begin(), letters.end());
        if (*most == 0)
            return std::nullopt;
        return static_cast<WritingSystem>(most - letters.begin());
    }
};

LetterCensus censusOf(std::string_view text) {
    LetterCensus census;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    bool wordHasLetter = false;
    for (int32_t index = 0; index < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, character);
        if (u_isUWhiteSpace(character)) {
            census.wordsWithLetters += wordHasLetter ? 1 : 0;
            wordHasLetter = false;
            continue;
        }
        if (u_hasBinaryProperty(character, UCHAR_ALPHABETIC)) {
            ++census.letters[static_cast<std::size_t>(
                PolishGuard::writingSystemOf(static_cast<char32_t>(character)))];
            wordHasLetter = true;
        }
    }
    census.wordsWithLetters += wordHasLetter ? 1 : 0;
    return census;
}

bool switchedWritingSystem(std::string_view input, std::string_view output) {
    const LetterCensus before = censusOf(input);
    const auto system = before.dominant();
    if (!system || before.wordsWithLetters <= 2)
        return false;
    const LetterCensus after = censusOf(output);
    const auto outputSystem = after.dominant();
    if (!outputSystem || *outputSystem == *system)
        return false;
    return after.count(*system) * 4 < before.count(*system);
}

}  // namespace

WritingSystem PolishGuard::writingSystemOf(char32_t letter) {
    switch (ublock_getCode(static_cast<UChar32>(letter))) {
        case UBLOCK_BASIC_LATIN:
        case UBLOCK_LATIN_1_SUPPLEMENT:
        case UBLOCK_LATIN_EXTENDED_A:
        case UBLOCK_LATIN_EXTENDED_B:
        case UBLOCK_IPA_EXTENSIONS:
        case UBLOCK_LATIN_EXTENDED_ADDITIONAL:
        case UBLOCK_LATIN_EXTENDED_C:
        case UBLOCK_LATIN_EXTENDED_D:
        case UBLOCK_LATIN_EXTENDED_E:
            return WritingSystem::latin;
        case UBLOCK_CYRILLIC:
        case UBLOCK_CYRILLIC_SUPPLEMENTARY:
        case UBLOCK_CYRILLIC_EXTENDED_A:
        case UBLOCK_CYRILLIC_EXTENDED_B:
        case UBLOCK_CYRILLIC_EXTENDED_C:
            return WritingSystem::cyrillic;
        case UBLOCK_GREEK:
        case UBLOCK_GREEK_EXTENDED:
            return WritingSystem::greek;
        case UBLOCK_HEBREW:
            return WritingSystem::hebrew;
        case UBLOCK_ARABIC:
        case UBLOCK_ARABIC_SUPPLEMENT:
        case UBLOCK_ARABIC_EXTENDED_A:
        case UBLOCK_ARABIC_PRESENTATION_FORMS_A:
        case UBLOCK_ARABIC_PRESENTATION_FORMS_B:
            return WritingSystem::arabic;
        case UBLOCK_DEVANAGARI:
        case UBLOCK_DEVANAGARI_EXTENDED:
            return WritingSystem::devanagari;
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_A:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_B:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_C:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_D:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_E:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_F:
        case UBLOCK_CJK_UNIFIED_IDEOGRAPHS_EXTENSION_G:
        case UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS:
        case UBLOCK_CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT:
        case UBLOCK_HIRAGANA:
        case UBLOCK_KATAKANA:
        case UBLOCK_KATAKANA_PHONETIC_EXTENSIONS:
        case UBLOCK_BOPOMOFO:
            return WritingSystem::cjk;
        case UBLOCK_HANGUL_SYLLABLES:
        case UBLOCK_HANGUL_JAMO:
        case UBLOCK_HANGUL_COMPATIBILITY_JAMO:
        case UBLOCK_HANGUL_JAMO_EXTENDED_A:
        case UBLOCK_HANGUL_JAMO_EXTENDED_B:
            return WritingSystem::hangul;
        case UBLOCK_THAI:
            return WritingSystem::thai;
        default:
            return WritingSystem::other;
    }
}

PolishVerdict PolishGuard::verdict(std::string_view input, std::string_view output) {
    const std::size_t inputCount = characterCount(input);
    const std::size_t outputCount = characterCount(output);
    if (outputCount > inputCount * 3 / 2 + 20)
        return PolishVerdict::longer;
    if (inputCount >= 40 && outputCount * 4 < inputCount)
        return PolishVerdict::shorter;
    if (switchedWritingSystem(input, output))
        return PolishVerdict::switchedWritingSystem;
    return PolishVerdict::accepted;
}

std::optional<std::string_view> rejectionReason(PolishVerdict verdict) {
    switch (verdict) {
        case PolishVerdict::accepted:
            return std::nullopt;
        case PolishVerdict::longer:
            return "output far longer than the input";
        case PolishVerdict::shorter:
            return "output far shorter than the input";
        case PolishVerdict::switchedWritingSystem:
            return "output switched writing system";
    }
    return std::nullopt;
}

}  // namespace korvane
