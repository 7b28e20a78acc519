#pragma once

// mapFloat: applies `fn(value, index)` to every element of a floating point tensor in float32 and
// returns the result in the input's dtype, spreading large tensors over the worker pool.
// Internal to the kernels.

#include "platform/ml/runtime/ops/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

template <class Fn>
Result<Tensor> mapFloat(const Tensor& x, Fn fn) {
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(x.shape()));
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    parallelFor(x.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            target[i] = fn(source[i], i);
        }
    });
    return narrowTo(std::move(out), x.dtype());
}

}  // namespace korvane::platform::ml::runtime::ops
