#include "speech/tts/styletts2/styletts2_multi_array.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/ml/float16.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/styletts2/styletts2_error.h"

namespace korvane::speech::StyleTTS2MultiArray {

namespace ml = platform::ml;

namespace {

template <class T>
Result<std::shared_ptr<ml::MultiArray>> make(std::span<const T> values,
                                             std::span<const std::int64_t> shape,
                                             ml::MultiArrayDataType type) {
    std::int64_t product = shape.empty() ? 0 : 1;
    for (const std::int64_t dimension : shape) {
        if (dimension < 0 || (dimension > 0 && product > INT64_MAX / dimension)) {
            product = -1;
            break;
        }
        product *= dimension;
    }
    // The runtime has no rank-0 arrays, so an empty shape is refused like a mismatch.
    if (shape.empty() || product != static_cast<std::int64_t>(values.size())) {
        return fail(StyleTTS2Error::invalidTensorShape(
                        "input", fmt::format("{} values", values.size()), shapeText(shape))
                        .toError());
    }
    auto array = ml::MultiArray::create(std::vector<std::int64_t>(shape.begin(), shape.end()), type,
                                        std::nullopt, ml::InitialContents::Uninitialized);
    if (!array)
        return array;
    if (!values.empty())
        std::memcpy((*array)->data(), values.data(), values.size() * sizeof(T));
    return array;
}

// Calls `visit(offset)` for every element in row-major order, by the array's strides.
template <class Visit>
void forEachOffset(const ml::MultiArray& array, Visit visit) {
    const auto& shape = array.shape();
    const auto& strides = array.strides();
    if (array.count() <= 0)
        return;
    std::vector<std::int64_t> index(shape.size(), 0);
    std::int64_t offset = 0;
    for (std::int64_t n = 0; n < array.count(); ++n) {
        visit(offset);
        for (std::size_t axis = shape.size(); axis-- > 0;) {
            if (++index[axis] < shape[axis]) {
                offset += strides[axis];
                break;
            }
            offset -= strides[axis] * (shape[axis] - 1);
            index[axis] = 0;
        }
    }
}

template <class T, class Convert>
void read(const ml::MultiArray& array, std::vector<float>& out, Convert convert) {
    const T* data = static_cast<const T*>(array.data());
    if (array.isDense()) {
        for (std::int64_t i = 0; i < array.count(); ++i)
            out.push_back(convert(data[i]));
        return;
    }
    forEachOffset(array, [&](std::int64_t offset) { out.push_back(convert(data[offset])); });
}

}  // namespace

Result<std::shared_ptr<ml::MultiArray>> float32(std::span<const float> values,
                                                std::span<const std::int64_t> shape) {
    return make(values, shape, ml::MultiArrayDataType::Float32);
}

Result<std::shared_ptr<ml::MultiArray>> int32(std::span<const std::int32_t> values,
                                              std::span<const std::int64_t> shape) {
    return make(values, shape, ml::MultiArrayDataType::Int32);
}

std::vector<float> floats(const ml::MultiArray& array) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(array.count(), 0)));
    switch (array.dataType()) {
        case ml::MultiArrayDataType::Float32:
            if (array.isDense()) {
                const auto* data = static_cast<const float*>(array.data());
                out.assign(data, data + array.count());
            } else {
                read<float>(array, out, [](float v) { return v; });
            }
            break;
        case ml::MultiArrayDataType::Float16:
            read<ml::Float16>(array, out, [](ml::Float16 v) { return v.toFloat(); });
            break;
        case ml::MultiArrayDataType::Float64:
            read<double>(array, out, [](double v) { return static_cast<float>(v); });
            break;
        case ml::MultiArrayDataType::Int32:
            read<std::int32_t>(array, out, [](std::int32_t v) { return static_cast<float>(v); });
            break;
    }
    return out;
}

std::vector<std::int64_t> shape(const ml::MultiArray& array) {
    return array.shape();
}

std::string shapeText(std::span<const std::int64_t> shape) {
    return fmt::format("[{}]", fmt::join(shape, ", "));
}

}  // namespace korvane::speech::StyleTTS2MultiArray
