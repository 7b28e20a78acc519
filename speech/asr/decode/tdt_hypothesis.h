#pragma once

// TdtHypothesis: the result of decoding one chunk with the token-and-duration decoder. The four
// per-token lists (ySequence, timestamps, tokenDurations, tokenConfidences) always have the same
// length, and so do the two suppressed lists. Frames are global encoder frames: the chunk's frame
// offset plus the frame within the chunk. Plain value.

#include <cstdint>
#include <optional>
#include <vector>

#include "speech/asr/decode/tdt_decoder_state.h"

namespace korvane::speech {

struct TdtHypothesis {
    // Sum of the probabilities of the emitted tokens.
    float score = 0;
    // Emitted token ids in decoding order.
    std::vector<std::int64_t> ySequence;
    // The working prediction-network state of the decode (its LSTM arrays); the state passed to
    // the decode is the authoritative one afterwards.
    std::optional<TdtDecoderState> decState;
    // For each emitted token, the global encoder frame at which it was decided.
    std::vector<std::int64_t> timestamps;
    // For each emitted token, the frames of advance it was given.
    std::vector<std::int64_t> tokenDurations;
    // For each emitted token, its probability in [0, 1].
    std::vector<float> tokenConfidences;
    // Tokens decoded before the emit-from frame and kept out of the result, with their frames.
    std::vector<std::int64_t> suppressedTokens;
    std::vector<std::int64_t> suppressedTimestamps;
    // The last non-blank token fed to the prediction network, emitted or not.
    std::optional<std::int64_t> lastToken;
};

}  // namespace korvane::speech
