#include "speech/ml/multi_array_samples.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace korvane::speech {

namespace ml = platform::ml;

Result<void> copyFloats(ml::MultiArray& destination, std::span<const float> values,
                        std::int64_t offset, bool zeroFillRest) {
    if (destination.dataType() != ml::MultiArrayDataType::Float32)
        return {};
    const std::int64_t count = destination.count();
    if (offset < 0 || offset > count) {
        return fail(
            std::string(kSampleCopyOutOfRangeError),
            fmt::format("Sample offset {} is outside an array of {} elements", offset, count));
    }
    // The values go to consecutive memory; an array whose memory is shorter than its element
    // count (explicit strides that share elements) cannot take them.
    if (count > destination.storageElementCount()) {
        return fail(std::string(kSampleCopyOutOfRangeError),
                    "The array's memory is shorter than its element count");
    }
    const std::int64_t n = std::min(count - offset, static_cast<std::int64_t>(values.size()));
    float* data = destination.dataAs<float>();
    if (n > 0)
        std::memcpy(data + offset, values.data(), static_cast<std::size_t>(n) * sizeof(float));
    if (zeroFillRest)
        std::fill(data + offset + n, data + count, 0.0f);
    return {};
}

void touchEnds(const ml::MultiArray& array) {
    if (array.count() == 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(array.data());
    const auto last = array.offsetOfLinear(array.count() - 1);
    // Volatile reads, so that the compiler keeps them although the values are discarded.
    [[maybe_unused]] volatile unsigned char first = bytes[0];
    [[maybe_unused]] volatile unsigned char end =
        bytes[static_cast<std::size_t>(*last) * array.elementSize()];
}

}  // namespace korvane::speech
