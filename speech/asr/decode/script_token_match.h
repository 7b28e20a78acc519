#pragma once

// bestTokenMatchingScript: the token choice that keeps a decoder's output inside one writing
// system. Among the candidate ids whose vocabulary piece (with every U+2581 word mark removed) is
// empty or lies wholly inside the script, the one with the highest logit wins (the earliest on a
// tie); its probability is the softmax over all considered logits, candidates or not. Only the
// first min(ids, logits) positions are considered. Pure function, safe from any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "speech/language.h"

namespace korvane::speech {

struct ScriptTokenMatch {
    std::int64_t tokenId = 0;
    float probability = 0;
    bool operator==(const ScriptTokenMatch&) const = default;
};

std::optional<ScriptTokenMatch> bestTokenMatchingScript(
    std::span<const std::int64_t> ids, std::span<const float> logits,
    const std::map<std::int64_t, std::string>& vocabulary, Script script);

}  // namespace korvane::speech
