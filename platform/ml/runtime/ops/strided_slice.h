#pragma once

// StridedSlice: the elements a slice_by_index-style spec selects from a tensor, read from an op's
// begin / end / stride / begin_mask / end_mask / squeeze_mask inputs. Per dim: a squeezed dim
// takes the single element at begin (negative counts from the end) and is dropped; otherwise
// start:stop:stride with masked bounds meaning "from the first / through the last element in the
// direction of travel", negatives counted from the end and clamped into the dim. Shared by
// slice_by_index (which reads the selection) and slice_update (which overwrites it). Internal to
// the kernels.

#include <cstdint>
#include <vector>

#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

struct StridedSlice {
    // Shape of the selection with squeezed dims removed (what slice_by_index returns).
    Shape shape;
    // Element stride in the source for each dim of `shape` (negative for reversed dims).
    std::vector<std::int64_t> strides;
    // Flat source offset of the selection's first element.
    std::int64_t base = 0;
};

// Reads the slice of `x` that `call` describes. Fails with kInvalidInputError (naming the op) when begin,
// end or stride do not have one entry per dim, a stride is 0 or a squeezed index is outside its
// dim.
Result<StridedSlice> readStridedSlice(const OpCall& call, const Tensor& x);

// Flat source offsets of the selection's elements in row-major order of `slice.shape`.
std::vector<std::int64_t> sliceOffsets(const StridedSlice& slice);

}  // namespace korvane::platform::ml::runtime::ops
