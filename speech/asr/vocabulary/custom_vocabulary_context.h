#pragma once

// CustomVocabularyContext: a user's custom vocabulary as the recognisers and the keyword spotter
// receive it: the terms in order and the thresholds that biasing reads. `minTermLength` counts
// user-perceived characters. Plain value.

#include <cstdint>
#include <vector>

#include "speech/asr/custom_vocabulary_term.h"

namespace korvane::speech {

struct CustomVocabularyContext {
    std::vector<CustomVocabularyTerm> terms;
    float alpha = 0;
    float minCtcScore = 0;
    float minSimilarity = 0;
    float minCombinedConfidence = 0;
    std::int64_t minTermLength = 0;

    bool operator==(const CustomVocabularyContext&) const = default;
};

}  // namespace korvane::speech
