#pragma once

// CustomVocabularyConfig: the JSON object of a vocabulary file, as read: "terms" (required, term
// objects with "text" required and "weight", "aliases", "tokenIds", "ctcTokenIds",
// "minSimilarity" optional) and the optional thresholds "alpha", "minCtcScore", "minSimilarity",
// "minCombinedConfidence" and "minTermLength". Unknown keys are ignored and null counts as
// absent; a missing required key or a value of the wrong type fails the whole file. Written back
// in that key order, optional members only when present, never the lower-cased text. Pure
// functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/asr/custom_vocabulary_term.h"

namespace korvane::speech {

struct CustomVocabularyConfig {
    std::optional<float> alpha;
    std::vector<CustomVocabularyTerm> terms;
    std::optional<float> minCtcScore;
    std::optional<float> minSimilarity;
    std::optional<float> minCombinedConfidence;
    std::optional<std::int64_t> minTermLength;

    bool operator==(const CustomVocabularyConfig&) const = default;

    // Error code "custom-vocabulary.invalid-json", its message saying where and what.
    static Result<CustomVocabularyConfig> decode(std::string_view json);
    std::string encode() const;
};

}  // namespace korvane::speech
