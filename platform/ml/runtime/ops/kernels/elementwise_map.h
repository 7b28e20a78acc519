#pragma once

// mapFloat: applies `fn(value, index)` to every element of a floating point tensor in float32 and
// returns the result in the input's dtype, spreading large tensors over the worker pool.
// Half-precision tensors are widened and narrowed a block at a time, so the map holds no float32
// copy of the whole tensor: a 10 MB fp16 activation would otherwise take 40 MB more at its peak.
// The result is written into x's storage when nothing else holds it (Tensor::takeForResult): pass
// an input taken from its call (OpCall::takeTensor) with std::move. Internal to the kernels.

#include <algorithm>
#include <span>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

template <class Fn>
Result<Tensor> mapFloat(Tensor x, Fn fn) {
    if (x.dtype() == DType::Float16) {
        const Float16* source = x.data<Float16>().data();
        KORVANE_TRY(out, x.takeForResult(DType::Float16, x.shape()));
        Float16* target = out.mutableData<Float16>().data();
        parallelFor(out.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
            constexpr std::int64_t kBlock = 512;
            float block[kBlock];
            for (std::int64_t at = begin; at < end; at += kBlock) {
                const auto n = static_cast<std::size_t>(std::min(kBlock, end - at));
                convertToFloat32(std::span(source + at, n), std::span(block, n));
                for (std::size_t i = 0; i < n; ++i) {
                    block[i] = fn(block[i], at + static_cast<std::int64_t>(i));
                }
                convertToFloat16(std::span<const float>(block, n), std::span(target + at, n));
            }
        });
        return out;
    }
    const DType type = x.dtype();
    const Shape shape = x.shape();
    Tensor input = x.toFloat32();
    x = Tensor();
    const float* source = input.data<float>().data();
    KORVANE_TRY(out, input.takeForResult(DType::Float32, shape));
    float* target = out.mutableData<float>().data();
    parallelFor(out.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            target[i] = fn(source[i], i);
        }
    });
    return narrowTo(std::move(out), type);
}

// mapFloatBlocks: like mapFloat, for a rule that works on a block of values at once
// (`fn(values, count)` rewrites the float32 values in place), so it can use vector instructions.
template <class Fn>
Result<Tensor> mapFloatBlocks(Tensor x, Fn fn) {
    const DType type = x.dtype();
    const bool half = type == DType::Float16;
    const Shape shape = x.shape();
    Tensor input = half ? std::move(x) : x.toFloat32();
    x = Tensor();
    const Float16* halfSource = half ? input.data<Float16>().data() : nullptr;
    const float* source = half ? nullptr : input.data<float>().data();
    KORVANE_TRY(out, input.takeForResult(half ? DType::Float16 : DType::Float32, shape));
    Float16* halfTarget = half ? out.mutableData<Float16>().data() : nullptr;
    float* target = half ? nullptr : out.mutableData<float>().data();
    parallelFor(out.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        constexpr std::int64_t kBlock = 512;
        float block[kBlock];
        for (std::int64_t at = begin; at < end; at += kBlock) {
            const auto n = static_cast<std::size_t>(std::min(kBlock, end - at));
            if (half) {
                convertToFloat32(std::span(halfSource + at, n), std::span(block, n));
                fn(block, n);
                convertToFloat16(std::span<const float>(block, n), std::span(halfTarget + at, n));
            } else {
                std::copy_n(source + at, n, target + at);
                fn(target + at, n);
            }
        }
    });
    return half ? Result<Tensor>(std::move(out)) : narrowTo(std::move(out), type);
}

}  // namespace korvane::platform::ml::runtime::ops
