#include "speech/tts/chatterbox/chatterbox_multi_array.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>

#include "platform/ml/float16.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech::ChatterboxMultiArray {

namespace ml = platform::ml;

namespace {

Error arrayProcessingFailed(std::string message) {
    return ChatterboxError::processingFailed(std::move(message)).toError();
}

Result<void> checkReadable(const ml::MultiArray& array) {
    const auto& strides = array.strides();
    if (strides.empty() || strides.back() != 1)
        return fail(arrayProcessingFailed(
            fmt::format("innermost stride [{}] unsupported", fmt::join(strides, ", "))));
    if (array.dataType() != ml::MultiArrayDataType::Float16 &&
        array.dataType() != ml::MultiArrayDataType::Float32)
        return fail(arrayProcessingFailed(fmt::format("unexpected MLMultiArray dataType {}",
                                                      ml::dataTypeCode(array.dataType()))));
    return {};
}

// Element offset of the first element of innermost row `row`: the row number's mixed-radix
// digits over the outer dimensions, each times its stride.
std::int64_t rowOffset(const ml::MultiArray& array, std::int64_t row) {
    const auto& shape = array.shape();
    const auto& strides = array.strides();
    std::int64_t offset = 0;
    for (std::size_t d = shape.size() - 1; d-- > 0;) {
        const std::int64_t size = std::max<std::int64_t>(shape[d], 1);
        offset += (row % size) * strides[d];
        row /= size;
    }
    return offset;
}

// Copies values [from, from + count) of one row starting at element offset `offset`.
void copyRow(const ml::MultiArray& array, std::int64_t offset, std::int64_t from,
             std::int64_t count, float* into) {
    if (array.dataType() == ml::MultiArrayDataType::Float32) {
        std::memcpy(into, array.dataAs<float>() + offset + from,
                    static_cast<std::size_t>(count) * sizeof(float));
    } else {
        ml::convertToFloat32(
            std::span<const ml::Float16>(array.dataAs<ml::Float16>() + offset + from,
                                         static_cast<std::size_t>(count)),
            std::span<float>(into, static_cast<std::size_t>(count)));
    }
}

}  // namespace

Result<void> floatRange(const ml::MultiArray& array, std::int64_t first, std::span<float> into) {
    if (auto readable = checkReadable(array); !readable)
        return readable;
    const std::int64_t count = array.shape().empty() ? 0 : array.count();
    const auto wanted = static_cast<std::int64_t>(into.size());
    if (first < 0 || first > count || wanted > count - first)
        return fail(arrayProcessingFailed(
            fmt::format("values {}..<{} outside an output of {}", first, first + wanted, count)));
    if (wanted == 0)
        return {};
    const std::int64_t width = std::max<std::int64_t>(array.shape().back(), 1);
    std::int64_t position = first;
    float* out = into.data();
    while (position < first + wanted) {
        const std::int64_t row = position / width;
        const std::int64_t column = position % width;
        const std::int64_t take = std::min(width - column, first + wanted - position);
        copyRow(array, rowOffset(array, row), column, take, out);
        out += take;
        position += take;
    }
    return {};
}

Result<std::vector<float>> floatArray(const ml::MultiArray& array) {
    if (auto readable = checkReadable(array); !readable)
        return fail(readable.error());
    std::vector<float> values(static_cast<std::size_t>(array.shape().empty() ? 0 : array.count()));
    if (auto read = floatRange(array, 0, values); !read)
        return fail(read.error());
    return values;
}

void storeFloat16(ml::MultiArray& target, std::span<const float> values) {
    auto* storage = target.dataAs<ml::Float16>();
    if (storage == nullptr)
        return;
    const auto capacity = static_cast<std::size_t>(target.storageElementCount());
    ml::convertToFloat16(values.first(std::min(values.size(), capacity)),
                         std::span<ml::Float16>(storage, capacity));
}

}  // namespace korvane::speech::ChatterboxMultiArray
