#pragma once

// How the embedding extractor reads the sizes of a model input from its description: a declared
// shape (dimensions of 0 or less unknown), optional enumerated shapes and optional per-dimension
// size ranges. Pure functions.
//
// - resolvedDimension: the last declared dimension when at least 1, else the one before it when
//   at least 1, else `fallback` (also without a description or a declared shape). [1, 400, -1]
//   gives 400.
// - resolvedRank: the length of the first enumerated shape, else of the declared shape, else the
//   number of size ranges (0 without any).
// - resolvedShape: the first non-empty of the first enumerated shape and the declared shape, each
//   dimension kept when positive and replaced by the fallback's otherwise; else the ranges' lower
//   bounds (the fallback's where below 1); else the fallback, every value at least 1. The fallback
//   of index i is fallback[i], its last entry past the end, or 1 for an empty fallback.

#include <cstdint>
#include <vector>

#include "platform/ml/model_description.h"

namespace korvane::speech {

std::int64_t resolvedDimension(const platform::ml::FeatureDescription* feature,
                               std::int64_t fallback);
std::int64_t resolvedRank(const platform::ml::FeatureDescription* feature);
std::vector<std::int64_t> resolvedShape(const platform::ml::FeatureDescription* feature,
                                        const std::vector<std::int64_t>& fallback);

}  // namespace korvane::speech
