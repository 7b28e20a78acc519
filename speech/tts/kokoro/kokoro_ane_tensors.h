#pragma once

// The tensors the Kokoro stage pipeline makes and hands between its stages: arrays over a
// 64-byte aligned buffer with 16384 spare zero bytes after the data and row-major
// strides; filled from ids or floats, and copied into a new array of the precision the next
// stage reads. Contiguous arrays are copied or converted in bulk (half <-> single through
// platform/ml/float16.h); any other layout or element type goes element by element. Pure
// functions; any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::KokoroAneTensors {

using Shape = std::vector<std::int64_t>;
using ArrayPointer = std::shared_ptr<platform::ml::MultiArray>;

inline constexpr std::size_t kSpareBytes = 16384;

// What the data bytes hold at first: zeros, or whatever the allocator gave when the caller
// writes every element next (the spare bytes are zero either way).
enum class Contents { zeroed, filledByCaller };

Result<ArrayPointer> makeArray(const Shape& shape, platform::ml::MultiArrayDataType type,
                               Contents contents = Contents::zeroed);
// Each needs as many values as the shape has elements.
Result<ArrayPointer> int32Array(const Shape& shape, std::span<const std::int32_t> values);
Result<ArrayPointer> float16Array(const Shape& shape, std::span<const float> values);
Result<ArrayPointer> float32Array(const Shape& shape, std::span<const float> values);
// A new array of `shape` holding the source's values (the source holds that many).
Result<ArrayPointer> float16Copy(const Shape& shape, const platform::ml::MultiArray& source);
Result<ArrayPointer> float32Copy(const Shape& shape, const platform::ml::MultiArray& source);
std::vector<float> floatValues(const platform::ml::MultiArray& source);

// Every dimension above 1 has the stride of the dimensions after it.
bool isContiguous(const platform::ml::MultiArray& array);

}  // namespace korvane::speech::KokoroAneTensors
