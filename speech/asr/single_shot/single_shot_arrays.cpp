#include "speech/asr/single_shot/single_shot_arrays.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>

#include "platform/ml/feature_provider.h"
#include "platform/ml/float16.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace ml = platform::ml;

Result<std::shared_ptr<ml::MultiArray>> scaledWaveformArray(std::span<const float> samples,
                                                            float scale) {
    auto array = ml::MultiArray::create({1, static_cast<std::int64_t>(samples.size())},
                                        ml::MultiArrayDataType::Float32, std::nullopt,
                                        ml::InitialContents::Uninitialized);
    if (!array)
        return fail(array.error());
    float* data = (*array)->dataAs<float>();
    for (std::size_t index = 0; index < samples.size(); ++index)
        data[index] = samples[index] * scale;
    return array;
}

Result<std::shared_ptr<ml::MultiArray>> int32ScalarArray(std::int32_t value) {
    auto array = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!array)
        return fail(array.error());
    (*array)->dataAs<std::int32_t>()[0] = value;
    return array;
}

std::shared_ptr<ml::MultiArray> multiArrayOutput(const ml::FeatureProvider& output,
                                                 std::string_view name) {
    auto value = output.featureValue(name);
    if (!value)
        return nullptr;
    return value->multiArrayValue();
}

Result<std::int64_t> featureFrameCount(const ml::MultiArray& features, std::int64_t width,
                                       std::string_view engine) {
    const auto& shape = features.shape();
    if (shape.size() != 3 || shape[0] < 1 || shape[2] != width) {
        return fail(ASRError::processingFailed(
                        fmt::format("{} preprocessor features have shape [{}], expected [1, T, {}]",
                                    engine, fmt::join(shape, ", "), width))
                        .toError());
    }
    return shape[1];
}

void copyRowsAsFloat32(const ml::MultiArray& source, std::int64_t rows, std::int64_t width,
                       std::span<float> destination) {
    const std::int64_t rowStride = source.strides()[1];
    const std::int64_t columnStride = source.strides()[2];
    for (std::int64_t row = 0; row < rows; ++row) {
        float* target = destination.data() + row * width;
        const std::int64_t offset = row * rowStride;
        if (columnStride == 1 && source.dataType() == ml::MultiArrayDataType::Float32) {
            std::memcpy(target, source.dataAs<float>() + offset,
                        static_cast<std::size_t>(width) * sizeof(float));
        } else if (columnStride == 1 && source.dataType() == ml::MultiArrayDataType::Float16) {
            ml::convertToFloat32(
                std::span(source.dataAs<ml::Float16>() + offset, static_cast<std::size_t>(width)),
                std::span(target, static_cast<std::size_t>(width)));
        } else {
            for (std::int64_t column = 0; column < width; ++column) {
                target[column] =
                    static_cast<float>(source.valueAtOffset(offset + column * columnStride));
            }
        }
    }
}

Result<std::shared_ptr<ml::MultiArray>> paddedFeatureArray(const ml::MultiArray& features,
                                                           std::int64_t frames,
                                                           std::int64_t paddedFrames,
                                                           std::int64_t width) {
    // Rows past the features are zeroed; the rest are written once.
    auto array = ml::MultiArray::create({1, paddedFrames, width}, ml::MultiArrayDataType::Float32,
                                        std::nullopt, ml::InitialContents::Uninitialized);
    if (!array)
        return fail(array.error());
    float* data = (*array)->dataAs<float>();
    copyRowsAsFloat32(features, frames, width,
                      std::span(data, static_cast<std::size_t>(paddedFrames * width)));
    std::fill(data + frames * width, data + paddedFrames * width, 0.f);
    return array;
}

}  // namespace korvane::speech
