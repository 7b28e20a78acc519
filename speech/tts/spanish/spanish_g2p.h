#pragma once

// SpanishG2P: the rule-based Spanish grapheme-to-phoneme front end of the Kokoro engine, and the
// number words its Spanish and French voices share. expandNumbers() rewrites every number of a
// text as Spanish or French words (grouped thousands, decimals, percentages); phonemize() turns
// Spanish text into one phoneme line: words lower-cased and classed by stress (function words
// unstressed unless a pause follows), acronyms spelled, letters to phones, syllables, the
// stressed syllable marked (ˈ primary, ˌ secondary), lexicon entries for stressed words, an
// allophone pass with the previous word's last phone as context (b d ɡ soften to β ð ɣ), final
// consonants assimilated to the next word, punctuation attached to its side.
//
// Numbers must be expanded before phonemize(): digits that reach it are dropped. A word whose
// letters all fold away leaves an empty piece (and a double space). Pure functions over tables
// built once; any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech::SpanishG2P {

enum class Stress { primary, secondary, none };

struct Token {
    std::string text;
    bool isWord = false;

    bool operator==(const Token&) const = default;
};

enum class ItemKind { word, acronym, punctuation };

struct Item {
    ItemKind kind = ItemKind::word;
    // The lower-cased word, or the punctuation character as written.
    std::string text;
    Stress stress = Stress::primary;

    bool operator==(const Item&) const = default;
};

// The pronunciation lexicon's lookup (KokoroAneLexicon::lookup): a word's phoneme string, with
// its stress marks, or none.
using LexiconLookup = std::function<std::optional<std::string>(std::string_view word)>;

// Numbers.
std::string expandNumbers(std::string_view text, bool french);
std::string expandNumber(std::string_view match, bool french);
std::string spanishCardinal(std::int64_t n);
std::string spanishBelowThousand(std::int64_t n);
std::string frenchCardinal(std::int64_t n);
std::string frenchBelowThousand(std::int64_t n);
std::string frenchBelowHundred(std::int64_t n);

// Text to items.
std::vector<Token> tokenize(std::string_view text);
std::vector<Item> items(std::string_view text);
bool isAcronym(std::string_view word);
// The word's characters that are Spanish letters, others folded to them without their
// diacritics ("ç" to "c") or dropped ("ß").
std::string normalizeLetters(std::string_view word);
std::string stripDiacritics(std::string_view text);

// Items to phonemes.
std::string phonemize(std::string_view text, const LexiconLookup& lexicon = {});
std::string phonemizeWord(std::string_view word, Stress stress);
std::string spellAcronym(std::string_view acronym);

}  // namespace korvane::speech::SpanishG2P
