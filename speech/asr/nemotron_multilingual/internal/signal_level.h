#pragma once

// The root-mean-square level of a block of samples, the one loudness measure of the energy gate
// and the blank-span tracker. NaN when a sample is NaN; 0 for no samples. Pure function.

#include <span>

namespace korvane::speech::internal {

float rootMeanSquare(std::span<const float> samples);

}  // namespace korvane::speech::internal
