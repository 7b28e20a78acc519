#pragma once

// LuxTtsSolver: the arithmetic of LuxTTS flow matching, apart from the tensors: the shifted time
// schedule, the duration estimate (prompt frames plus the text's share of them at the prompt's
// rate, divided by the speed), the frame-to-token alignment (every token the same whole number
// of frames, the remainder on the pad slot) and the Euler step. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

namespace LuxTtsSolver {

// n + 1 times t_j = s (j/n) / ((s - 1)(j/n) + 1).
std::vector<double> timeSteps(int count, double tShift);
// m + ceil(((m / P) T) / speed); none when that is not finite or does not fit 64 bits.
std::optional<std::int64_t> featuresLength(std::int64_t promptFrames, std::int64_t promptTokenCount,
                                           std::int64_t textTokenCount, float speed);
// B indices: frame f -> f / (B / N) below N (B / N), else N (the pad slot). degenerateDuration
// when B / N < 1.
Result<std::vector<std::int64_t>> tokenIndices(std::int64_t tokenCount,
                                               std::int64_t featuresLength);
std::vector<double> eulerStep(std::span<const double> x, std::span<const double> v, bool isLast,
                              double tCurrent, double tNext);

}  // namespace LuxTtsSolver

}  // namespace korvane::speech
