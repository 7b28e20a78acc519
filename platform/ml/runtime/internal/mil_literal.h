#pragma once

// Turns the scalar tokens of a model.mil constant into a tensor of the declared dtype and shape:
// numbers for float dtypes (decimal, hexadecimal floats, inf, nan), whole numbers in range for
// integer and sub-byte dtypes (sub-byte values are packed into the little-endian bit stream),
// true/false (or 0/1) for bool, strings for string. Errors name the offending token's place.

#include <span>
#include <string_view>

#include "core/result.h"
#include "platform/ml/runtime/mil_lexer.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime::internal {

// `tokens` holds elementCount(shape) scalar tokens in row-major order.
Result<Tensor> tensorFromTokens(DType type, const Shape& shape,
                                std::span<const MilToken* const> tokens,
                                std::string_view sourceName);

}  // namespace korvane::platform::ml::runtime::internal
