#include "speech/asr/decode/language_token_filter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "speech/asr/decode/script_token_match.h"

namespace korvane::speech::TokenLanguageFilter {

namespace {

constexpr std::string_view kWordMark = "\xE2\x96\x81";  // U+2581

// The vocabulary text of a token with every word mark removed, or none when it has no entry.
std::optional<std::string> scriptText(const Vocabulary& vocabulary, std::int64_t token) {
    const auto entry = vocabulary.find(token);
    if (entry == vocabulary.end())
        return std::nullopt;
    std::string text = entry->second;
    for (std::size_t at = text.find(kWordMark); at != std::string::npos;
         at = text.find(kWordMark, at)) {
        text.erase(at, kWordMark.size());
    }
    return text;
}

float clampedProbability(float probability) {
    if (!std::isfinite(probability))
        return 0;
    return std::clamp(probability, 0.0f, 1.0f);
}

}  // namespace

const std::set<std::int64_t>& frenchSuppressedTokenIds() {
    static const std::set<std::int64_t> ids{
        506,  547,  575,  750,  924,  1050, 1103, 1180, 1491, 1502, 1535, 1647, 1714, 1842, 1868,
        1960, 1974, 1976, 2336, 2530, 2681, 2783, 3109, 3247, 3285, 3357, 3470, 3592, 3629, 4020,
        4223, 4250, 4333, 4384, 4396, 4421, 4611, 4908, 4980, 5726, 5831, 6167, 6843, 7603,
    };
    return ids;
}

void applyScriptRescue(std::int64_t& token, float& probability,
                       const std::optional<std::span<const std::int64_t>>& topKIds,
                       const std::optional<std::span<const float>>& topKLogits,
                       std::optional<Language> language, const Vocabulary* vocabulary,
                       std::int64_t blankId) {
    if (token == blankId || !language || !vocabulary || !topKIds || !topKLogits ||
        topKIds->empty() || vocabulary->empty()) {
        return;
    }
    const std::optional<std::string> text = scriptText(*vocabulary, token);
    if (!text || text->empty())
        return;
    const Script target = script(*language);
    if (!hasCharacterOutside(target, *text))
        return;
    const auto match = bestTokenMatchingScript(*topKIds, *topKLogits, *vocabulary, target);
    if (!match)
        return;
    token = match->tokenId;
    probability = clampedProbability(match->probability);
}

void suppressFrenchTokens(std::int64_t& token, float& probability,
                          const std::optional<std::span<const std::int64_t>>& topKIds,
                          const std::optional<std::span<const float>>& topKLogits,
                          const Vocabulary* vocabulary, std::int64_t blankId) {
    if (!topKIds || !topKLogits || !vocabulary)
        return;
    const std::set<std::int64_t>& suppressed = frenchSuppressedTokenIds();
    if (token == blankId || !suppressed.contains(token))
        return;
    const std::size_t n = std::min(topKIds->size(), topKLogits->size());
    std::optional<std::size_t> winner;
    for (std::size_t j = 0; j < n; ++j) {
        const std::int64_t candidate = (*topKIds)[j];
        if (candidate == blankId || suppressed.contains(candidate))
            continue;
        const std::optional<std::string> text = scriptText(*vocabulary, candidate);
        if (!text || (!text->empty() && hasCharacterOutsideLatin(*text)))
            continue;
        if (!winner || (*topKLogits)[j] > (*topKLogits)[*winner])
            winner = j;
    }
    if (!winner)
        return;
    token = (*topKIds)[*winner];
    // Softmax over every logit the model gave, shifted by the largest for stability.
    const std::span<const float> logits = *topKLogits;
    const float top = *std::max_element(logits.begin(), logits.end());
    float sum = 0;
    for (const float logit : logits)
        sum += std::exp(logit - top);
    // A NaN logit would otherwise reach the transcript's confidences.
    probability = sum > 0 ? clampedProbability(std::exp(logits[*winner] - top) / sum) : 0.0f;
}

void apply(std::int64_t& token, float& probability,
           const std::optional<std::span<const std::int64_t>>& topKIds,
           const std::optional<std::span<const float>>& topKLogits,
           std::optional<Language> language, const Vocabulary* vocabulary, std::int64_t blankId) {
    applyScriptRescue(token, probability, topKIds, topKLogits, language, vocabulary, blankId);
    if (language == Language::french)
        suppressFrenchTokens(token, probability, topKIds, topKLogits, vocabulary, blankId);
}

}  // namespace korvane::speech::TokenLanguageFilter
