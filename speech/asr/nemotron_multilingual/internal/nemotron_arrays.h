#pragma once

// Array helpers of the multilingual streaming manager: reusing an array while nobody else holds
// it and copying one encoder frame out of a chunk's output through its strides. Every read checks the source's shape first, so a model
// whose outputs differ from what the folder's "metadata.json" states fails with a message instead
// of reading outside an array.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::internal {

// `slot` when it is the only holder of an array of this shape and type (its contents kept), else
// a new array stored into `slot`. Allocates only when it makes one.
Result<std::shared_ptr<platform::ml::MultiArray>> reusableArray(
    std::shared_ptr<platform::ml::MultiArray>& slot, std::span<const std::int64_t> shape,
    platform::ml::MultiArrayDataType type,
    platform::ml::InitialContents contents = platform::ml::InitialContents::Zeroed);

// A [1] or [1, 1] Int32 array's element 0 set to `value`.
void setFirstInt32(platform::ml::MultiArray& array, std::int32_t value);

// Copies column `frame` of a [1, D, T] array (Float32 or Float16) into the D values of
// `destination` (Float32, D elements). ASRError::processingFailed when the shapes disagree.
Result<void> copyEncoderFrame(const platform::ml::MultiArray& encoded, std::int64_t frame,
                              platform::ml::MultiArray& destination);
// Copies row `frame` of a [1, T, Dp] projection (Float32 or Float16) into `destination`, whose
// element count must be Dp; with `destinationOffset`, into the values from there on.
Result<void> copyProjectedFrame(const platform::ml::MultiArray& projection, std::int64_t frame,
                                platform::ml::MultiArray& destination,
                                std::int64_t destinationOffset = 0, std::int64_t width = -1);

}  // namespace korvane::speech::internal
