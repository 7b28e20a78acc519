#pragma once

// Array helpers the streaming engines share: small Int32 inputs, one column of a [1, D, T] model
// output copied out through its strides, and the first element of an output read as a number.
// Outputs of any element type are read through the array's own conversion, so a model that gives
// Float16 or a strided view is read value for value. Pure functions; each call makes new arrays.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

// An Int32 array of `shape` whose every element is `value`.
Result<std::shared_ptr<platform::ml::MultiArray>> int32Array(std::vector<std::int64_t> shape,
                                                             std::int32_t value);

// A new Float32 [1, D, 1] array holding element [0, i, column] of a rank-3 array [1, D, T] for
// i < D. ASRError::processingFailed "Model output of shape [...] has no column <c>" when the array
// is not of rank 3 or the column lies outside it.
Result<std::shared_ptr<platform::ml::MultiArray>> copyColumn(const platform::ml::MultiArray& array,
                                                             std::int64_t column);

// Element 0 (row-major) of an array, or none for an array without elements.
std::optional<double> firstValue(const platform::ml::MultiArray& array);

// "[1, 128, 17]".
std::string shapeText(const std::vector<std::int64_t>& shape);

}  // namespace korvane::speech
