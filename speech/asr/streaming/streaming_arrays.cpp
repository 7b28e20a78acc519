#include "speech/asr/streaming/streaming_arrays.h"

#include <fmt/format.h>

#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace ml = platform::ml;

Result<std::shared_ptr<ml::MultiArray>> int32Array(std::vector<std::int64_t> shape,
                                                   std::int32_t value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Int32);
    if (!array)
        return fail(array.error());
    std::int32_t* values = (*array)->dataAs<std::int32_t>();
    for (std::int64_t i = 0; i < (*array)->count(); ++i)
        values[i] = value;
    return *array;
}

Result<std::shared_ptr<ml::MultiArray>> copyColumn(const ml::MultiArray& array,
                                                   std::int64_t column) {
    const auto& shape = array.shape();
    if (shape.size() != 3 || shape[0] < 1 || column < 0 || column >= shape[2]) {
        return fail(ASRError::processingFailed(fmt::format("Model output of shape {} has no column {}",
                                                           shapeText(shape), column))
                        .toError());
    }
    const std::int64_t depth = shape[1];
    auto out = ml::MultiArray::create({1, depth, 1}, ml::MultiArrayDataType::Float32);
    if (!out)
        return fail(out.error());
    float* destination = (*out)->dataAs<float>();
    const auto& strides = array.strides();
    const std::int64_t base = column * strides[2];
    if (const float* source = array.dataAs<float>()) {
        for (std::int64_t i = 0; i < depth; ++i)
            destination[i] = source[base + i * strides[1]];
    } else {
        for (std::int64_t i = 0; i < depth; ++i)
            destination[i] = static_cast<float>(array.valueAtOffset(base + i * strides[1]));
    }
    return *out;
}

std::optional<double> firstValue(const ml::MultiArray& array) {
    if (array.count() < 1)
        return std::nullopt;
    auto offset = array.offsetOfLinear(0);
    if (!offset)
        return std::nullopt;
    return array.valueAtOffset(*offset);
}

std::string shapeText(const std::vector<std::int64_t>& shape) {
    std::string text = "[";
    for (std::size_t i = 0; i < shape.size(); ++i)
        text += (i ? ", " : "") + std::to_string(shape[i]);
    return text + "]";
}

}  // namespace korvane::speech
