#pragma once

// Decoders of the per-frame token scores of a CTC acoustic model: greedy (the best token of each
// frame, repeats collapsed, blanks dropped) and a prefix beam search that keeps several token
// sequences, merges the paths that collapse to the same sequence, and may add a word language
// model's score each time a word is completed (a piece starting with U+2581 starts a word). Scores
// are natural logarithms. Each decoder takes either a list of frames (all read with the first
// frame's width) or a [1, T, V] float32 array read through its strides. Beams are visited, and
// merged prefixes keep the language-model state of their first path, in the order of the kept
// beams, so a decode is deterministic. Pure functions; any thread; no failure path (an array of
// another shape or type decodes to "").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speech/asr/token_vocabulary.h"

namespace korvane::platform::ml {
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class ARPALanguageModel;

// a and b combined in log space without underflow; minus infinity is the neutral value.
float logAddExp(float a, float b);

struct CtcBeam {
    // The ids emitted so far, repeats collapsed and blanks removed; the beam's identity.
    std::vector<std::int32_t> prefix;
    float pBlank = 0;
    float pNonBlank = 0;
    // Weighted language-model log probabilities plus word bonuses, so far.
    float lmScore = 0;
    // The pieces of the unfinished word joined, without its leading U+2581 (one text rather than
    // a list, since a new beam copies it and only the joined word is ever read).
    std::string wordPieces;
    std::optional<std::string> prevWord;

    float totalLogProb() const { return logAddExp(pBlank, pNonBlank); }
    float score() const { return totalLogProb() + lmScore; }
    std::optional<std::int32_t> lastToken() const {
        return prefix.empty() ? std::nullopt : std::optional(prefix.back());
    }
};

struct CtcBeamSearchOptions {
    const ARPALanguageModel* languageModel = nullptr;
    std::int64_t beamWidth = 10;
    std::int32_t blankId = 0;
    std::int64_t topKPerFrame = 10;
    float lmWeight = 0;
    float wordBonus = 0;
};

std::string ctcBeamSearchDecode(const std::vector<std::vector<float>>& logProbs,
                                const TokenVocabulary& vocabulary,
                                const CtcBeamSearchOptions& options);
std::string ctcBeamSearchDecode(const platform::ml::MultiArray& logits,
                                const TokenVocabulary& vocabulary,
                                const CtcBeamSearchOptions& options);

// The best id of each frame (the lowest id on equal scores); a frame without scores is passed
// over. In the array form a row with nothing above minus infinity gives id 0.
std::string ctcGreedyDecode(const std::vector<std::vector<float>>& logProbs,
                            const TokenVocabulary& vocabulary, std::int32_t blankId);
std::string ctcGreedyDecode(const platform::ml::MultiArray& logits,
                            const TokenVocabulary& vocabulary, std::int32_t blankId);

// The beams as a list, each with the score of its unfinished word added when a language model is
// given.
std::vector<CtcBeam> ctcFinalizeBeams(std::vector<CtcBeam> beams,
                                      const ARPALanguageModel* languageModel, float lmWeight,
                                      float wordBonus);

}  // namespace korvane::speech
