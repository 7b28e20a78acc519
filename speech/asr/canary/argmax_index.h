#pragma once

// argmaxIndex: the position of the largest element of a multi-array, whatever its shape, walking
// the elements in row-major order (float16 widened, float32 read directly, other types through
// their number value). The first of equal maxima wins; an empty array, or one whose elements are
// all NaN or below the most negative finite float, gives 0. Pure, any thread.

#include <cstdint>

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech {

std::int64_t argmaxIndex(const platform::ml::MultiArray& array);

}  // namespace korvane::speech
