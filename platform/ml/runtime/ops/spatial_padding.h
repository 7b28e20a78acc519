#pragma once

// Padding and output sizes of convolution and pooling over 1 to 3 spatial dims: the pad types
// "valid", "custom", "same" (extra padding at the end) and "same_lower" (extra padding first,
// from the iOS16 opset on). Internal to the kernels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

struct SpatialWindow {
    std::vector<std::int64_t> input;     // D per spatial dim
    std::vector<std::int64_t> kernel;    // K
    std::vector<std::int64_t> strides;   // s
    std::vector<std::int64_t> dilations; // d
    std::vector<std::int64_t> before;
    std::vector<std::int64_t> after;
    std::vector<std::int64_t> output;

    std::size_t dims() const { return input.size(); }
};

// Reads strides, dilations (when `withDilations`), pad_type and pad from `call` for an input of
// spatial sizes `input` and kernel sizes `kernel`, and computes the floor-mode output sizes.
// Fails when a parameter has the wrong length, a stride or dilation is below 1, the pad type is
// unknown (or same_lower before iOS16), or an output size would be below 1.
Result<SpatialWindow> resolveWindow(const OpCall& call, std::vector<std::int64_t> input,
                                    std::vector<std::int64_t> kernel, bool withDilations,
                                    std::optional<std::string> defaultPadType);

}  // namespace korvane::platform::ml::runtime::ops
