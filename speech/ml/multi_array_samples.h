#pragma once

// Moving audio samples into model arrays without per-element overhead, and warming an array's
// memory before a model reads it. Both work on the array's memory as one run from its start, the
// way the arrays made for the speech models are laid out. No locking: the caller owns the array
// while it writes.

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/result.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

// A sample copy asked to start outside the array, or an array whose memory is shorter than its
// element count.
inline constexpr std::string_view kSampleCopyOutOfRangeError = "ane-memory.out-of-range";

// Writes min(count - offset, values.size()) values to consecutive elements from `offset` on and,
// with `zeroFillRest`, sets the elements after them up to the element count to 0. An array that
// is not float32 is left alone (success, nothing written). A negative offset, one past the element
// count, or memory shorter than the element count is kSampleCopyOutOfRangeError, nothing written.
Result<void> copyFloats(platform::ml::MultiArray& destination, std::span<const float> values,
                        std::int64_t offset, bool zeroFillRest);

// The same for any sized range of values convertible to float (copied value by value).
template <std::ranges::sized_range Values>
requires(!std::is_convertible_v<Values, std::span<const float>>) &&
    std::is_convertible_v<std::ranges::range_value_t<Values>, float> Result<void> copyFloats(
        platform::ml::MultiArray& destination, const Values& values, std::int64_t offset,
        bool zeroFillRest) {
    if (destination.dataType() != platform::ml::MultiArrayDataType::Float32)
        return {};
    const std::int64_t count = destination.count();
    const std::int64_t available = (offset >= 0 && offset <= count) ? count - offset : 0;
    const auto n = std::min(available, static_cast<std::int64_t>(std::ranges::size(values)));
    std::vector<float> prefix;
    prefix.reserve(static_cast<std::size_t>(n));
    for (const auto& value : values) {
        if (static_cast<std::int64_t>(prefix.size()) == n)
            break;
        prefix.push_back(static_cast<float>(value));
    }
    return copyFloats(destination, std::span<const float>(prefix), offset, zeroFillRest);
}

// Reads the first and the last element of a non-empty array and discards them, so that their
// memory is mapped before a model touches it. Does nothing for an empty array.
void touchEnds(const platform::ml::MultiArray& array);

}  // namespace korvane::speech
