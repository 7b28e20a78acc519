#pragma once

// Bulk writes into model arrays: fill every element with one value, and copy every element of one
// array into another. Both take the fast road (one memory store or move over the whole buffer) when
// the array is densely packed and the element type can be stored natively, and fall back to the
// element setter otherwise. No locking: the caller owns the destination while it writes.

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

// Which road a bulk write took; the values written are the same either way.
enum class BulkWrite { wholeBuffer, elementByElement };

// Sets every element to `value`. Whole buffer for a dense array when the value is 0 (bytes
// cleared), or for int32 (the value truncated toward zero, saturated; NaN stores 0), float32 and
// float64 arrays; element by element for float16 with a non-zero value and for strided arrays.
BulkWrite fill(platform::ml::MultiArray& array, double value);

// Copies the source's first destination.count() elements, in row-major order, into `destination`.
// Whole buffer when both have the same element type, shape and strides and the destination is
// dense; element by element otherwise. A source with fewer elements is refused with
// kSampleCopyOutOfRangeError ("ane-memory.out-of-range") and nothing is written.
Result<BulkWrite> copy(platform::ml::MultiArray& destination,
                       const platform::ml::MultiArray& source);

}  // namespace korvane::speech
