#pragma once

// MandarinG2P: Chinese text into the phoneme text of Kokoro's Chinese model. phonemize() reads
// numbers as Chinese numerals, normalises full-width punctuation and white space, and segments
// the characters: the custom lexicon's longest word first, then the longest dictionary phrase,
// the rest cut into words by the Jieba segmenter (each character alone without one) and read
// as phrases or single characters, noting the polyphonic ones. The g2pW model, when present,
// chooses their readings; then every run of syllables between two other segments gets its erhua
// merged and its tone sandhi and is written as v1.1-zh symbols with tone digits. Punctuation,
// ASCII text and characters without a reading pass through unchanged.
//
// Failures are KokoroAneError::inputProcessingFailed: "(empty input)", or no phoneme produced.
// A failed polyphone prediction falls back to the dictionary's readings with a warning; a
// syllable that cannot be written is dropped with a warning (the user's text as a private
// value). A value; phonemize() may run from several threads at once (the polyphone model
// serialises its own runs). Logs under "MandarinG2P".

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "speech/tts/mandarin/mandarin_custom_lexicon.h"
#include "speech/tts/mandarin/mandarin_jieba_hmm.h"
#include "speech/tts/mandarin/mandarin_pinyin_dict.h"

namespace korvane::speech {

class MandarinG2pwModel;

struct MandarinG2P {
    std::shared_ptr<const MandarinPinyinDict> dict;
    std::optional<MandarinJiebaHmm> jiebaHmm;
    std::shared_ptr<MandarinG2pwModel> g2pw;
    MandarinCustomLexicon customLexicon;

    Result<std::string> phonemize(std::string_view text) const;

    // True when the text holds a CJK ideograph (the unified blocks, extensions, compatibility
    // ideographs or 〇).
    static bool containsHan(std::string_view text);
    // Full-width punctuation to ASCII, corner brackets to curly quotes, white space runs to one
    // space, trimmed.
    static std::string normalizePunctuation(std::string_view text);
};

}  // namespace korvane::speech
