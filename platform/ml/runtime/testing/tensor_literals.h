#pragma once

// Short-hand for the small tensors the kernel tests write out: a string scalar, int32, bool and
// float32 values of a given (or one-dimensional) shape, an int32 scalar. Test code only.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime::testing {

inline Tensor str(const char* text) {
    return Tensor::stringScalar(text);
}

inline Tensor int32(std::int32_t value) {
    return Tensor::scalar<std::int32_t>(value);
}

inline Tensor ints(std::vector<std::int32_t> values) {
    return Tensor::fromValues<std::int32_t>({static_cast<std::int64_t>(values.size())}, values)
        .value();
}

inline Tensor ints(Shape shape, std::vector<std::int32_t> values) {
    return Tensor::fromValues<std::int32_t>(std::move(shape), values).value();
}

inline Tensor bools(std::vector<bool> values) {
    return Tensor::fromBools({static_cast<std::int64_t>(values.size())}, values).value();
}

inline Tensor floats(Shape shape, std::vector<float> values) {
    return Tensor::fromValues<float>(std::move(shape), values).value();
}

}  // namespace korvane::platform::ml::runtime::testing
