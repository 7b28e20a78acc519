#pragma once

// StyleTTS2Phonemizer: English text to a phoneme string, one group of IPA symbols per word or
// punctuation mark, groups separated by single spaces. The text's numbers are written out first
// (EnglishTextNormalizer); then each token is, in this order: a run of punctuation marks, passed
// on as it is; "AI" or "US", spelled from the lexicon's per-letter entries; a lexicon entry (the
// case-sensitive table for the word as written, then both tables for its normalised key); an
// all-capital word of 2 to 5 letters, spelled; or the shared grapheme-to-phoneme model's answer.
// A word nothing pronounces is passed on as written (the text cleaner later drops what is not a
// symbol). The lexicon writes five diphthongs as capitals (A, I, O, W, Y), expanded in every
// pronunciation emitted.
//
// The only failure is phonemizationFailed, when no token at all was resolved. An immutable value:
// copies share the tables and may be used from several threads at once; the model's requests
// run one at a time on its own executor, in token order. Logs under "StyleTTS2Phonemizer"; words
// of the text appear only as private values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/tts/frontend/lexicon_asset_cache.h"

namespace korvane::speech {

class G2PModel;

class StyleTTS2Phonemizer {
public:
    StyleTTS2Phonemizer(PhonemeLexicon wordToPhonemes, PhonemeLexicon caseSensitiveWordToPhonemes);
    // Over another grapheme-to-phoneme model than the shared one.
    StyleTTS2Phonemizer(PhonemeLexicon wordToPhonemes, PhonemeLexicon caseSensitiveWordToPhonemes,
                        G2PModel& g2p);

    Result<std::string> phonemize(std::string_view text) const;
    // phonemize() encoded with the leading pad.
    Result<std::vector<std::int32_t>> tokenize(std::string_view text) const;

    // The tokens of `text`: runs of letters, numbers, "'" and "-" are words; white space ends a
    // word; any other character is a token of its own ("U.S." is U, ., S, .).
    static std::vector<std::string> splitTokens(std::string_view text);
    // A, I, O, W and Y replaced by "eɪ", "aɪ", "oʊ", "aʊ", "ɔɪ"; every other character kept.
    static std::string expandDiphthongs(std::string_view pronunciation);

    const PhonemeLexicon& wordToPhonemes() const { return *wordToPhonemes_; }
    const PhonemeLexicon& caseSensitiveWordToPhonemes() const {
        return *caseSensitiveWordToPhonemes_;
    }

private:
    // The first entry found for `word`; an empty list counts as none.
    const std::vector<std::string>* lookup(std::string_view word) const;
    // The per-letter entries of every character, joined by spaces; none when one is missing.
    std::optional<std::string> spellLetters(std::string_view word) const;

    AppLogger logger_{"StyleTTS2Phonemizer"};
    std::shared_ptr<const PhonemeLexicon> wordToPhonemes_;
    std::shared_ptr<const PhonemeLexicon> caseSensitiveWordToPhonemes_;
    G2PModel* g2p_;
};

}  // namespace korvane::speech
