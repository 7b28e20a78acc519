#pragma once

// Element copies for the data-movement kernels, for any whole-byte dtype and strings: a strided
// view (transpose, slices, reversal) or an explicit list of source offsets (tile, pad, gathers).
// Internal to the kernels.

#include <cstdint>
#include <vector>

#include "platform/ml/runtime/ops/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

// out[i_0, ..., i_{r-1}] = x[base + Σ i_d * strides[d]] (strides may be negative or 0). The caller
// guarantees every source offset lies inside x.
Result<Tensor> copyStrided(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& strides, std::int64_t base);

// out[i] = x[offsets[i]], or `fill` (element 0 of a one-element tensor of x's dtype) where
// offsets[i] < 0.
Result<Tensor> copyOffsets(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& offsets,
                           const Tensor* fill = nullptr);

// Writes element `from` of `source` over element `to` of `target` (same dtype).
void copyElement(const Tensor& source, std::int64_t from, Tensor& target, std::int64_t to);

}  // namespace korvane::platform::ml::runtime::ops
