#pragma once

// FrenchPhonology (text pipeline): French text to a Kokoro phoneme string. The text is composed
// (NFC), split into words and marks (digits and "_" vanish), and each word gets its phonemes:
// fixed phrases ("parce que"), acronyms spelled out, elided forms ("l'", "jusqu'") joined to the
// word they lean on, hyphenated words piece by piece with their enclitics ("a-t-il"), and every
// other word from the lookup (overrides, then the lexicon, then what the caller's lookup adds).
// Function words take no stress unless a pause follows; words link by liaison into a following
// vowel unless it begins with an aspirated h. Words join with one space; marks stick to the word
// before them unless the text had a space there. Synchronous and pure over its one-time tables;
// any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/tts/kokoro/kokoro_ane_lexicon.h"

namespace korvane::speech::FrenchPhonology {

struct Token {
    std::string text;
    bool isWord = false;
    bool spaceBefore = false;
    bool operator==(const Token&) const = default;
};

struct LookupAnswer {
    enum class Kind { lexicon, raw };
    Kind kind = Kind::lexicon;
    std::string phonemes;
    // Lexicon entries only: the word begins with an aspirated h.
    bool hAspire = false;
};

using Lookup = std::function<std::optional<LookupAnswer>(const std::string& word)>;

struct OutputElement {
    bool isWord = false;
    std::string text;
    bool spaceBefore = false;
};

std::string phonemize(std::string_view text, const KokoroAneLexicon& lexicon, const Lookup& lookup);
std::vector<Token> tokenize(std::string_view text);
// The overrides, then the lexicon.
std::optional<LookupAnswer> lookup(const std::string& word, const KokoroAneLexicon& lexicon);
// Phonemes and the aspirated-h flag of one word at a stress level (0, 1, 2).
std::pair<std::string, bool> wordPhonemes(const std::string& word, int level, const Lookup& lookup);
std::string join(const std::vector<OutputElement>& elements);
// Every character is a letter (the words the fallback may be asked for).
bool isLettersOnly(std::string_view word);

}  // namespace korvane::speech::FrenchPhonology
