#pragma once

// KokoroAneEnglishPhonemizer: English text (numbers already written out) turned into a Kokoro
// phoneme string, word by word. A word's phonemes come from the first step that answers: the
// user's custom lexicon; letter names for "AI" and "US"; the exact-case then the lower-case
// lexicon (the word, then its key of letters, digits and apostrophes); letter names for 2-5
// upper-case ASCII letters; a hyphenated possessive from its stem; the parts of a hyphenated
// word; a possessive from its stem (stem + "s", "z" or "ᵻz" by the stem's last phoneme); and last
// the grapheme-to-phoneme model. Punctuation is kept (glued to the word before it) only when the
// vocabulary has a token for it; words join with one blank.
//
// Failures are KokoroAneError::inputProcessingFailed for a blank text or one that gives nothing,
// and the model's own failure on a word, which ends the text. Immutable once made; any thread
// (the model serialises its own calls). Logs under "KokoroAneEnglishPhonemizer"; words only as
// private values.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "speech/tts/frontend/lexicon_asset_cache.h"

namespace korvane::speech {

class G2PModel;

class KokoroAneEnglishPhonemizer {
public:
    using CustomLexicon = std::unordered_map<std::string, std::string>;
    using Punctuation = std::set<std::string, std::less<>>;

    // `g2p`: the model asked for words nothing else covers (none: no model fallback).
    KokoroAneEnglishPhonemizer(PhonemeLexicon wordToPhonemes,
                               PhonemeLexicon caseSensitiveWordToPhonemes,
                               CustomLexicon customLexicon, Punctuation allowedPunctuation,
                               G2PModel* g2p);

    Result<std::string> phonemize(std::string_view text) const;
    Result<std::optional<std::string>> phonemizeWord(std::string_view word,
                                                     bool allowModelFallback) const;

    // The three apostrophe variants as "'".
    static std::string normalizeApostrophes(std::string_view text);
    static std::vector<std::string> tokenize(std::string_view text);
    // "s" after p t k f θ, "ᵻz" after s z ʃ ʒ ʧ ʤ, else "z".
    static std::string_view possessiveEnding(std::string_view stemPhonemes);

    std::optional<std::string> spellLetters(std::string_view word) const;
    std::optional<std::string> lexiconLookup(std::string_view word) const;

    const Punctuation& allowedPunctuation() const { return allowedPunctuation_; }
    const CustomLexicon& customLexicon() const { return customLexicon_; }

private:
    std::optional<std::string> hyphenatedPossessiveLookup(std::string_view word,
                                                          std::string_view lowercased) const;

    PhonemeLexicon wordToPhonemes_;
    PhonemeLexicon caseSensitiveWordToPhonemes_;
    CustomLexicon customLexicon_;
    Punctuation allowedPunctuation_;
    G2PModel* g2p_;
};

}  // namespace korvane::speech
