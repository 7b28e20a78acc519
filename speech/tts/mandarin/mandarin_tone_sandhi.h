#pragma once

// The connected-speech changes the Mandarin pipeline makes to a run of syllables before writing
// it out, in place: MandarinErhua merges an "er" into the syllable before it (r-colouring);
// MandarinToneSandhi changes 不 (bu) and 一 (yi) before certain tones and turns every run of
// third tones into second tones but its last, over a run without word boundaries (what the
// pipeline uses); MandarinToneSandhiPOS applies the same rules within and across tagged words
// for callers that have a segmentation ("m" marks a numeral). Pure functions.

#include <string>
#include <utility>
#include <vector>

#include "speech/tts/mandarin/mandarin_pinyin_normalizer.h"

namespace korvane::speech {

using MandarinSyllables = std::vector<MandarinPinyinNormalizer::Syllable>;

namespace MandarinErhua {
void merge(MandarinSyllables& syllables);
}  // namespace MandarinErhua

namespace MandarinToneSandhi {
void apply(MandarinSyllables& syllables);
}  // namespace MandarinToneSandhi

namespace MandarinToneSandhiPOS {
// `words`: half-open syllable ranges in text order; `tags`: one per word. The lists must have
// the same length and every range must lie within the syllables.
void apply(MandarinSyllables& syllables,
           const std::vector<std::pair<std::size_t, std::size_t>>& words,
           const std::vector<std::string>& tags);
}  // namespace MandarinToneSandhiPOS

}  // namespace korvane::speech
