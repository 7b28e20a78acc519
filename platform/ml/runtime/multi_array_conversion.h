#pragma once

// Conversions between platform/ml's MultiArray (what callers pass in and get back) and the
// runtime's Tensor. Inputs become tensors without copying when the array is dense (the tensor
// keeps the array alive); strided arrays are gathered into dense storage. Outputs are copied into
// new arrays of the matching element type: fp16, fp32, fp64 and int32 keep theirs, bf16 becomes
// fp32 and the other integer and bool dtypes int32. A rank-0 tensor travels as a one-element
// array of shape [1], the way models expose scalars. Pure functions.

#include <memory>

#include "core/result.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {

// The array element type a tensor of `type` is given back as.
MultiArrayDataType multiArrayTypeFor(DType type);
DType dtypeFor(MultiArrayDataType type);

// The array as a tensor of its own element type and shape (a view when it is dense).
Result<Tensor> tensorFromMultiArray(const std::shared_ptr<MultiArray>& array);
// A new array holding `tensor`'s values.
Result<std::shared_ptr<MultiArray>> multiArrayFromTensor(const Tensor& tensor);
// Copies `tensor` (same element count; cast to the array's element type) into `array`.
Result<void> copyIntoMultiArray(const Tensor& tensor, MultiArray& array);

}  // namespace korvane::platform::ml::runtime
