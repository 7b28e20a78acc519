#pragma once

// Token timings, transcript text and confidence: the steps every decoding road uses to turn a
// decoded token sequence into the text, the per-token timings and the single confidence of an
// ASRResult. Pure functions of the vocabulary and the environment; safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/token_vocabulary.h"
#include "speech/environment.h"

namespace korvane::speech::TokenTimings {

// Every U+2581 word-start marker read as a space.
std::string replacingWordBoundaries(std::string_view text);

// Token ids to text: pieces joined, U+2581 read as a space, spaces and tabs trimmed. Ids missing
// from the vocabulary add nothing.
std::string tokensToText(const TokenVocabulary& vocabulary,
                         const std::vector<std::int64_t>& tokenIds);

// The emission delay in frames read from TDT_EMISSION_DELAY_FRAMES (1 when unset or unreadable).
std::int64_t emissionDelayFrames(const Environment& environment);

// One TokenTiming per token, sorted by frame, with the emission delay; empty on mismatched lists.
std::vector<TokenTiming> makeTokenTimings(const TokenVocabulary& vocabulary,
                                          const Environment& environment,
                                          const std::vector<std::int64_t>& tokenIds,
                                          const std::vector<std::int64_t>& frames,
                                          const std::vector<std::int64_t>& durations,
                                          const std::vector<float>& confidences);

// 0.1 for a blank text, 0.5 (with a warning on `logger`) when the confidences do not match the
// tokens, else their mean clamped to [0.1, 1].
float calculateConfidence(int tokenCount, bool isEmpty, const std::vector<float>& confidences,
                          const AppLogger& logger);

}  // namespace korvane::speech::TokenTimings
