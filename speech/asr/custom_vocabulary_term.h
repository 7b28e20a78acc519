#pragma once

// CustomVocabularyTerm: one term of the user's custom vocabulary as the recognisers receive it:
// the written form, an optional boost weight, optional spoken aliases, optional token ids (of the
// transducer and of a CTC model), an optional similarity floor and the lower-cased text. Plain
// value; make() builds one the way every loader does.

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

    // A term with `minSimilarity` clamped into [0, 1] and `textLowercased` set from `text`.
    static CustomVocabularyTerm make(
        std::string text, std::optional<float> weight = std::nullopt,
        std::optional<std::vector<std::string>> aliases = std::nullopt,
        std::optional<std::vector<std::int64_t>> tokenIds = std::nullopt,
        std::optional<std::vector<std::int64_t>> ctcTokenIds = std::nullopt,
        std::optional<float> minSimilarity = std::nullopt);

    bool operator==(const CustomVocabularyTerm&) const = default;
};

}  // namespace korvane::speech
