#pragma once

// The two conversions between model arrays and plain float lists the Chatterbox synthesizers
// use. floatArray() reads a float16 or float32 array of any shape into one flat list in logical
// row-major order, whatever its outer strides, copying one innermost row at a time; an innermost
// stride other than 1, or another element type, is ChatterboxError::processingFailed ("innermost
// stride [2] unsupported", "unexpected MLMultiArray dataType 131104"; the stride is checked
// first). floatRows() reads a range of rows into caller storage, so a large output is converted
// piece by piece. storeFloat16() writes floats into the first elements of a float16 array's
// storage in memory order (rounding to nearest even), ignoring its strides. Pure functions; any
// thread.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech::ChatterboxMultiArray {

Result<std::vector<float>> floatArray(const platform::ml::MultiArray& array);

// Values first .. first + into.size() of the array's logical row-major order (whole innermost
// rows or not), written into `into`; fails as floatArray() does, or when the range passes the
// array's end.
Result<void> floatRange(const platform::ml::MultiArray& array, std::int64_t first,
                        std::span<float> into);

// Writes min(values.size(), storage) values; a target that is not float16 is left alone.
void storeFloat16(platform::ml::MultiArray& target, std::span<const float> values);

}  // namespace korvane::speech::ChatterboxMultiArray
