#pragma once

// ANEMemoryUtils: stateless helpers that lay model arrays out the way the Neural Engine reads them
// (start on a 64-byte boundary, innermost rows padded to a multiple of 16 elements, sizes in whole
// 64-byte granules), make views into arrays without copying, copy between arrays and narrow
// single-precision arrays to half precision. Safe from any thread; the arrays themselves are not
// locked, so callers must not write one array from two threads at once.
//
// Views share their source's memory and keep the source alive for as long as they exist.
// Failures are Error values: the ANEMemoryError cases below (codes "ane-memory.*"), or the ML
// layer's own errors from array creation (codes "ml.*"), passed through.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

struct ANEMemoryError {
    enum class Kind { allocationFailed, invalidShape, unsupportedDataType };

    Kind kind;

    bool operator==(const ANEMemoryError&) const = default;
    std::string description() const;
    // Codes "ane-memory.allocation-failed", "ane-memory.invalid-shape",
    // "ane-memory.unsupported-data-type".
    Error toError() const;
    static bool matches(const Error& error, Kind kind);
};

namespace ANEMemoryUtils {

using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

inline constexpr std::size_t alignmentBytes = 64;
inline constexpr std::int64_t tileElements = 16;

// A copy whose arrays break the copy's requirements (a programming error in the caller).
inline constexpr std::string_view kInvalidCopyError = "ane-memory.invalid-copy";

// Innermost stride 1 with the row padded to a multiple of tileElements; each outer stride is the
// padded row times the dimensions inside it. [2, 3, 20] gives [96, 32, 1]; [n] gives [1]. Fails
// with invalidShape for a negative dimension or a product that overflows.
Result<std::vector<std::int64_t>> calculateOptimalStrides(const std::vector<std::int64_t>& shape);

// An array owning 64-byte-aligned memory of strides[0] x shape[0] elements (optimal strides),
// rounded up to whole 64-byte granules and at least one granule; zeroed when `zeroClear`.
// Fails with allocationFailed when memory is short, invalidShape when the size overflows.
Result<std::shared_ptr<MultiArray>> createAlignedArray(const std::vector<std::int64_t>& shape,
                                                       MultiArrayDataType dataType, bool zeroClear);

// A view of `shape` (with `strides`, or the optimal ones) starting `offset` elements into the
// source's memory, of the source's type. Fails with invalidShape when the offset is negative or
// the view would end past the source's element span (strides[0] x shape[0]) or its memory.
Result<std::shared_ptr<MultiArray>> createZeroCopyView(
    const std::shared_ptr<MultiArray>& source, std::int64_t offset,
    const std::vector<std::int64_t>& shape,
    std::optional<std::vector<std::int64_t>> strides = std::nullopt);

// Copies every element of `source` into `destination`. Both must have the same shape and data
// type and an innermost stride of 1; otherwise nothing is copied and kInvalidCopyError is
// returned. Equal layouts move as one block (padding included); differing strides row by row.
Result<void> copyArray(const MultiArray& source, MultiArray& destination);

// A new aligned half-precision array of the source's shape holding the source's float32 values,
// element for element (padded rows included). Fails with unsupportedDataType for any other type.
Result<std::shared_ptr<MultiArray>> convertToFloat16(const MultiArray& source);

// 2 for float16, 8 for float64, 4 otherwise.
std::size_t bytesPerElement(MultiArrayDataType dataType);

}  // namespace ANEMemoryUtils

}  // namespace korvane::speech
