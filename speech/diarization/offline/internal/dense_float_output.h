#pragma once

// The check before a model output is read as one block of 32-bit floats in row-major order: it
// must hold float32 elements, lie densely (the row-major strides of its shape) and hold at least
// as many values as the reader needs. Anything else would be read past its end or as the wrong
// numbers, so the reader refuses it with this text instead. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ml/multi_array.h"

namespace korvane::speech::internal {

// None when `output` can be read as `needed` dense floats; otherwise what is wrong, e.g.
// "holds 100 values where 256 are needed", "holds float16 values where float32 are needed" or
// "is not laid out densely (strides [32, 1] for shape [2, 20])".
std::optional<std::string> denseFloatOutputProblem(const platform::ml::MultiArray& output,
                                                   std::int64_t needed);

}  // namespace korvane::speech::internal
