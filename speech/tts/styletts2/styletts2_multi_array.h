#pragma once

// StyleTTS2MultiArray: flat value lists to and from the multi-arrays models take and give. Outputs
// are read element by element in row-major order through the array's strides, whatever its
// element type (float16, float32, float64 or int32), so a padded or transposed output is read as
// the values it holds and never past its storage. Pure functions; any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech::StyleTTS2MultiArray {

// A new float32 (int32) array of `shape` holding `values` in row-major order. The product of the
// shape must equal the number of values, else invalidTensorShape; array creation errors pass on.
Result<std::shared_ptr<platform::ml::MultiArray>> float32(std::span<const float> values,
                                                          std::span<const std::int64_t> shape);
Result<std::shared_ptr<platform::ml::MultiArray>> int32(std::span<const std::int32_t> values,
                                                        std::span<const std::int64_t> shape);

// The array's count() elements as 32-bit floats, in row-major order.
std::vector<float> floats(const platform::ml::MultiArray& array);

std::vector<std::int64_t> shape(const platform::ml::MultiArray& array);

// "[1, 57, 50]".
std::string shapeText(std::span<const std::int64_t> shape);

}  // namespace korvane::speech::StyleTTS2MultiArray
