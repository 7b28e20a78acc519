#pragma once

// Helpers the kernel files share: axis normalisation, NumPy broadcasting, row-major strides,
// float32 compute with results narrowed to the output dtype, and short-hand for failing with an
// input error. Internal to the runtime's kernels.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime::ops {

using Outputs = std::vector<Tensor>;

// The outputs of a kernel with one output: `value`, or its error.
inline Result<Outputs> oneOutput(Result<Tensor> value) {
    if (!value) {
        return fail(value.error());
    }
    return Outputs{std::move(value).value()};
}

// Returns early from a kernel with the error of a failed Result, else binds its value.
#define KORVANE_TRY(name, expression)      \
    auto name##Result = (expression);      \
    if (!name##Result) {                   \
        return fail(name##Result.error()); \
    }                                      \
    auto name = std::move(name##Result).value()

// `axis` in [-rank, rank-1] mapped to [0, rank); nullopt when out of range.
std::optional<std::int64_t> normalizeAxis(std::int64_t axis, std::int64_t rank);
Result<std::int64_t> axisInput(const OpCall& call, std::int64_t axis, std::int64_t rank);

// NumPy broadcast of two shapes; nullopt when they are not compatible.
std::optional<Shape> broadcastShapes(const Shape& a, const Shape& b);

// Row-major element strides of `shape`.
std::vector<std::int64_t> stridesOf(const Shape& shape);

// Strides of `shape` right-aligned inside `outShape`, 0 on broadcast dimensions.
std::vector<std::int64_t> broadcastStrides(const Shape& shape, const Shape& outShape);

// Product of dims [from, to).
std::int64_t product(const Shape& shape, std::size_t from, std::size_t to);

// A float32 result narrowed to `type` (fp16 results are rounded; fp32 is returned as is).
Result<Tensor> narrowTo(Tensor result, DType type);

// `activation` over float32 values in place.
void applyActivation(FusedActivation activation, float* values, std::size_t count);
// float32 values narrowed into fp16, the rounded values passed through `activation`.
void narrowActivated(const float* values, Float16* target, std::size_t count,
                     FusedActivation activation);
// The same for sums plus a bias: values[i] + perValue[i] (perValue not null) or values[i] +
// *common (common not null; with both null nothing is added), rounded into fp16, the rounded
// values passed through `activation`. A block of a few hundred values at a time goes through
// every step while it is in L1, so a product's sums are read once; a ReLU is applied before the
// rounding, which gives it the same values with one conversion instead of three.
void narrowBiasedActivated(const float* values, const float* perValue, const float* common,
                           Float16* target, std::size_t count, FusedActivation activation);
// narrowBiasedActivated for the columns of a product computed transposed (Cᵀ[rows, columns], row
// stride ldv) back into C's rows: out[j · ldo + i] = activation(fp16(values[i · ldv + j] +
// bias[j])) (bias per column, or null). Eight columns at a time are gathered into a buffer of the
// thread (16 KB for 500 rows, in L1) and rounded as rows.
void narrowTransposedBiasedActivated(const float* values, std::int64_t ldv, std::int64_t rows,
                                     std::int64_t columns, const float* bias, Float16* out,
                                     std::int64_t ldo, FusedActivation activation);
// A float32 result narrowed to `type` (fp16 or fp32) and passed through `activation`.
Result<Tensor> narrowActivated(Tensor result, DType type, FusedActivation activation);

// Float32 storage for a new result, zeroed.
Result<Tensor> newFloat(Shape shape);
// Float32 storage for a result the kernel writes in full, not cleared first.
Result<Tensor> uninitializedFloat(Shape shape);

// Softmax of float32 `source` along `axis` (normalised) into `target` (may be the same memory).
void softmaxInto(const float* source, float* target, const Shape& shape, std::int64_t axis);

// A required tensor input that must be fp16 or fp32 (or another float dtype).
Result<Tensor> floatInput(const OpCall& call, std::string_view name);
// The same, moved out of the call (OpCall::takeTensor) for a kernel that may write its result
// into the input's storage.
Result<Tensor> takeFloatInput(const OpCall& call, std::string_view name);

}  // namespace korvane::platform::ml::runtime::ops
