#pragma once

// FrenchG2P: the French front end of Kokoro: its lexicon, a fallback for words the lexicon
// lacks (the multilingual G2P model, supplied by the model store) and the fallback's answers,
// kept for the object's life (an empty answer too, so a word nothing knows is asked once). A
// first run of the pipeline collects the missing words; the fallback is asked for those made of
// letters only; a second run gives the phonemes with the answers in hand.
//
// A serial executor: its calls run one at a time (a lock), from any thread; they block on the
// fallback. The only failure is the fallback's, passed on unchanged (answers stored before it
// stay).

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"
#include "speech/tts/kokoro/kokoro_ane_lexicon.h"

namespace korvane::speech {

class FrenchG2P {
public:
    using Fallback = std::function<Result<std::optional<std::string>>(const std::string& word)>;

    FrenchG2P(KokoroAneLexicon lexicon, Fallback fallback);

    Result<std::string> phonemize(std::string_view text);

    const KokoroAneLexicon& lexicon() const { return lexicon_; }

private:
    const KokoroAneLexicon lexicon_;
    const Fallback fallback_;
    std::mutex executor_;
    std::unordered_map<std::string, std::string> fallbackCache_;
};

}  // namespace korvane::speech
