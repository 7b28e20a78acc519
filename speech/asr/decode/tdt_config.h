#pragma once

// TdtConfig: the settings of the token-and-duration decoder. The defaults are the decoder's own;
// the window decode replaces blankId by the loaded model version's blank id. Plain value.

#include <cstdint>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct TdtConfig {
    bool includeTokenDuration = true;
    int maxSymbolsPerStep = 10;
    std::vector<int> durationBins{0, 1, 2, 3, 4};
    int blankId = 8192;
    // Start positions tried in a new window when searching for a repeated run of tokens.
    int boundarySearchFrames = 20;
    int maxTokensPerChunk = 150;
    int consecutiveBlankLimit = 5;

    // durationBins[index]: the frames of advance for a duration index of the joint network. An
    // index outside the bins fails with ASRError::processingFailed "Duration bin index out of
    // range: <index>".
    Result<int> durationBinValue(std::int64_t index) const;

    bool operator==(const TdtConfig&) const = default;
};

}  // namespace korvane::speech
