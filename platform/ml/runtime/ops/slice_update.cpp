// slice_update: a copy of x with the elements a slice_by_index spec selects overwritten by
// `update`, read in row-major order of the selection. The update has exactly the shape
// slice_by_index would return for the same spec (squeezed dims removed); a rank-0 update is not
// accepted. Output shape and dtype are x's.

#include <fmt/core.h>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/strided_slice.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

Result<Outputs> runSliceUpdate(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(update, call.tensor("update"));
    if (isSubByte(x.dtype())) {
        return fail(call.invalid(
            fmt::format("input \"x\" of dtype {} cannot be updated", dtypeName(x.dtype()))));
    }
    if (update.dtype() != x.dtype()) {
        return fail(call.invalid(fmt::format("input \"update\" is {}, x is {}",
                                             dtypeName(update.dtype()), dtypeName(x.dtype()))));
    }
    if (update.rank() == 0) {
        return fail(call.invalid("input \"update\" must not be a scalar"));
    }
    KORVANE_TRY(slice, readStridedSlice(call, x));
    if (update.shape() != slice.shape) {
        return fail(call.invalid(fmt::format("input \"update\" has shape {}, the slice is {}",
                                             shapeText(update.shape()), shapeText(slice.shape))));
    }
    Tensor out = x;
    const auto offsets = sliceOffsets(slice);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        copyElement(update, static_cast<std::int64_t>(i), out, offsets[i]);
    }
    return Outputs{std::move(out)};
}

}  // namespace

void registerSliceUpdateOps(OpRegistry& registry) {
    registry.add("slice_update", Opset::iOS18, runSliceUpdate);
}

}  // namespace korvane::platform::ml::runtime::ops
