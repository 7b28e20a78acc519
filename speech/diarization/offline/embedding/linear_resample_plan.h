#pragma once

// LinearResamplePlan: stretches a mask of n frames to m frames by linear interpolation, planned
// once for a pair of lengths: output i samples the input at x = (i + 0.5) / (m / n) - 0.5,
// clamped to [0, n - 1], between its two neighbours (32-bit float arithmetic). A one-frame mask
// becomes m copies of its value. Plain value; apply() is pure.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

struct LinearResamplePlan {
    std::vector<std::int64_t> lowerIndices;
    std::vector<std::int64_t> upperIndices;
    std::vector<float> lowerWeights;
    std::vector<float> upperWeights;
    std::int64_t maxIndex = 0;
    std::int64_t outputCount = 0;

    // Both counts at least 1 (smaller ones are taken as 1).
    LinearResamplePlan(std::int64_t inputCount, std::int64_t outputCount);

    // The resampled values; empty for empty input or input not longer than maxIndex.
    std::vector<float> apply(std::span<const float> values) const;
};

}  // namespace korvane::speech
