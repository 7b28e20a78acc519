#pragma once

// CustomVocabularyTerm: one term of the user's custom vocabulary as the recognisers receive it:
// the written form, an optional boost weight, optional spoken aliases, optional token ids (of the
// transducer and of a CTC model), an optional similarity floor and the lower-cased text. Plain
// value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::speech {

struct CustomVocabularyTerm {
    std::string text;
    std::optional<float> weight;
    std::optional<std::vector<std::string>> aliases;
    std::optional<std::vector<std::int64_t>> tokenIds;
    std::optional<std::vector<std::int64_t>> ctcTokenIds;
    std::optional<float> minSimilarity;
    std::string textLowercased;

    bool operator==(const CustomVocabularyTerm&) const = default;
};

}  // namespace korvane::speech
