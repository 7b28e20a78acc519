#pragma once

// Element copies for the data-movement kernels, for any whole-byte dtype and strings: a strided
// view (transpose, slices, reversal) or an explicit list of source offsets (tile, pad, gathers).
// Both write every element of a result whose memory they take uncleared.
// Internal to the kernels.

#include <cstdint>
#include <vector>

#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

// out[i_0, ..., i_{r-1}] = x[base + Σ i_d * strides[d]] (strides may be negative or 0). The caller
// guarantees every source offset lies inside x. A two-byte copy whose last two axes read x
// transposed (the next-to-last axis with stride 1, the last with a larger one) moves 16 x 32 tiles
// a few instructions each where the processor has AVX-512 and 8 x 8 ones on other x86-64
// processors, unless a ScopedPlainTransposeRoad holds it to the value-by-value road; both give the
// same values.
Result<Tensor> copyStrided(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& strides, std::int64_t base);

// out[i] = x[offsets[i]], or `fill` (element 0 of a one-element tensor of x's dtype) where
// offsets[i] < 0.
Result<Tensor> copyOffsets(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& offsets, const Tensor* fill = nullptr);

// Holds every thread's two-byte transposes to the value-by-value road while it lives, so tests
// compare the roads on any machine. Not for concurrent use.
class ScopedPlainTransposeRoad {
public:
    ScopedPlainTransposeRoad();
    ~ScopedPlainTransposeRoad();
    ScopedPlainTransposeRoad(const ScopedPlainTransposeRoad&) = delete;
    ScopedPlainTransposeRoad& operator=(const ScopedPlainTransposeRoad&) = delete;

private:
    bool previous_;
};

// Writes element `from` of `source` over element `to` of `target` (same dtype).
void copyElement(const Tensor& source, std::int64_t from, Tensor& target, std::int64_t to);

}  // namespace korvane::platform::ml::runtime::ops
