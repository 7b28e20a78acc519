#include "speech/asr/custom_vocabulary_term.h"

#include <algorithm>
#include <utility>

#include "core/text/unicode_text.h"

namespace korvane::speech {

CustomVocabularyTerm CustomVocabularyTerm::make(
    std::string text, std::optional<float> weight, std::optional<std::vector<std::string>> aliases,
    std::optional<std::vector<std::int64_t>> tokenIds,
    std::optional<std::vector<std::int64_t>> ctcTokenIds, std::optional<float> minSimilarity) {
    CustomVocabularyTerm term;
    term.textLowercased = lowerCased(text);
    term.text = std::move(text);
    term.weight = weight;
    term.aliases = std::move(aliases);
    term.tokenIds = std::move(tokenIds);
    term.ctcTokenIds = std::move(ctcTokenIds);
    if (minSimilarity)
        term.minSimilarity = std::clamp(*minSimilarity, 0.0f, 1.0f);
    return term;
}

}  // namespace korvane::speech
