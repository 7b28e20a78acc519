#pragma once

// Moving frame-major float data in and out of model arrays of any layout: writes fill as many
// elements as both hold in row-major order and clear the rest; reads give every element in
// row-major order as a 32-bit float (16-bit floats widened). Dense float32 arrays move as one
// block; padded rows go row by row; anything else element by element. No locking: the caller owns
// the array while it writes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ml/multi_array.h"

namespace korvane::speech::internal {

void writeModelFloats(platform::ml::MultiArray& array, std::span<const float> values);
void writeModelInt32(platform::ml::MultiArray& array, std::int32_t value);
std::vector<float> readModelFloats(const platform::ml::MultiArray& array);

}  // namespace korvane::speech::internal
