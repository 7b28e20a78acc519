#pragma once

// l2Normalize: a vector scaled to unit Euclidean length, every value multiplied by
// 1 / max(norm, 1e-12). An empty vector comes back empty and an all-zero one stays all zero; a
// vector holding NaN gives NaN values. The speaker records, the speaker database and the offline
// pipeline call it on every embedding they store or compare. Pure; any thread.

#include <span>
#include <vector>

namespace korvane::speech {

std::vector<float> l2Normalize(std::span<const float> values);

// The sum of the squares of the values, and the dot product of two vectors of the same length.
float sumOfSquares(std::span<const float> values);
float dotProduct(std::span<const float> a, std::span<const float> b);

}  // namespace korvane::speech
