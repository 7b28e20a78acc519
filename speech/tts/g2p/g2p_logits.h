#pragma once

// The greedy next token of a G2P decoder step: the id with the best score at the last decoded
// position of its "logits" output, shaped [1, positions, vocabulary] and read through the array's
// strides. None when the output is missing or no multi-array, or when a non-empty vocabulary comes
// in another rank or with fewer positions than were decoded: never read past. An empty vocabulary
// gives id 0. The first of equal best scores wins.

#include <cstdint>
#include <optional>

#include "platform/ml/feature_provider.h"

namespace korvane::speech {

std::optional<std::int64_t> g2pGreedyToken(const platform::ml::FeatureProvider& output,
                                           std::int64_t positions);

}  // namespace korvane::speech
