#include "speech/asr/decode/script_token_match.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

namespace {

constexpr std::string_view kWordMark = "\xE2\x96\x81";  // U+2581

std::string withoutWordMarks(std::string piece) {
    for (std::size_t at = piece.find(kWordMark); at != std::string::npos;
         at = piece.find(kWordMark, at)) {
        piece.erase(at, kWordMark.size());
    }
    return piece;
}

}  // namespace

std::optional<ScriptTokenMatch> bestTokenMatchingScript(
    std::span<const std::int64_t> ids, std::span<const float> logits,
    const std::map<std::int64_t, std::string>& vocabulary, Script script) {
    const std::size_t n = std::min(ids.size(), logits.size());
    if (n == 0)
        return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t j = 0; j < n; ++j) {
        const auto piece = vocabulary.find(ids[j]);
        if (piece == vocabulary.end())
            continue;
        const std::string text = withoutWordMarks(piece->second);
        if (!text.empty() && hasCharacterOutside(script, text))
            continue;
        if (!best || logits[j] > logits[*best])
            best = j;
    }
    if (!best)
        return std::nullopt;
    const std::int64_t id = ids[*best];
    const float top = *std::max_element(logits.begin(), logits.begin() + n);
    if (!std::isfinite(top))
        return ScriptTokenMatch{id, 0};
    float sum = 0;
    for (std::size_t j = 0; j < n; ++j)
        sum += std::exp(logits[j] - top);
    if (!(sum > 0))
        return ScriptTokenMatch{id, 0};
    const float p = std::exp(logits[*best] - top) / sum;
    return ScriptTokenMatch{id, std::clamp(p, 0.0f, 1.0f)};
}

}  // namespace korvane::speech
