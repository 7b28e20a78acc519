#pragma once

// The index of the largest of `width` (at least 1) contiguous float32 values, the lowest index
// on ties: the kernel of argmaxTokenIds(). It is compiled for the vector unit (fast-math), so a
// row holding NaN gives some index inside the row rather than a defined one. Pure function.

#include <cstdint>

namespace korvane::speech::internal {

std::int64_t rowArgmax(const float* row, std::int64_t width);

}  // namespace korvane::speech::internal
