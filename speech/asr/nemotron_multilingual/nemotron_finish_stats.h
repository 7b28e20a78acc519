#pragma once

// What the multilingual streaming manager reports of a finished utterance: its text with one
// timing per token, and the figures of the last finish (tokens, the language detected, chunks
// decoded), which it keeps with that finish's timings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speech/asr/asr_result.h"

namespace korvane::speech {

struct NemotronFinishedText {
    std::string text;
    std::vector<TokenTiming> timings;
};

struct NemotronLastFinishStats {
    std::int64_t tokenCount = 0;
    std::optional<std::string> detectedLanguage;
    std::int64_t processedChunks = 0;
};

// The last finished utterance as the manager keeps it: its figures and its token timings.
struct NemotronLastFinish {
    NemotronLastFinishStats stats;
    std::vector<TokenTiming> tokenTimings;
};

}  // namespace korvane::speech
