#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "platform/ml/float16.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech::internal {

namespace ml = platform::ml;

namespace {

Unexpected<Error> mismatch(std::string message) {
    return fail(ASRError::processingFailed(std::move(message)).toError());
}

// Reads element `offset` of a Float32 or Float16 array.
float floatAt(const ml::MultiArray& array, std::int64_t offset) {
    if (const float* values = array.dataAs<float>())
        return values[offset];
    return array.dataAs<ml::Float16>()[offset].toFloat();
}

bool isFloatArray(const ml::MultiArray& array) {
    return array.dataType() == ml::MultiArrayDataType::Float32 ||
           array.dataType() == ml::MultiArrayDataType::Float16;
}

}  // namespace

Result<std::shared_ptr<ml::MultiArray>> reusableArray(std::shared_ptr<ml::MultiArray>& slot,
                                                      std::span<const std::int64_t> shape,
                                                      ml::MultiArrayDataType type,
                                                      ml::InitialContents contents) {
    if (slot && slot.use_count() == 1 && slot->dataType() == type && slot->isDense() &&
        std::equal(shape.begin(), shape.end(), slot->shape().begin(), slot->shape().end())) {
        return slot;
    }
    auto made = ml::MultiArray::create(std::vector<std::int64_t>(shape.begin(), shape.end()), type,
                                       std::nullopt, contents);
    if (!made)
        return fail(made.error());
    slot = *made;
    return slot;
}

void setFirstInt32(ml::MultiArray& array, std::int32_t value) {
    if (std::int32_t* values = array.dataAs<std::int32_t>(); values && array.count() > 0)
        values[0] = value;
}

Result<void> copyEncoderFrame(const ml::MultiArray& encoded, std::int64_t frame,
                              ml::MultiArray& destination) {
    const auto& shape = encoded.shape();
    if (shape.size() != 3 || shape[0] != 1 || !isFloatArray(encoded)) {
        return mismatch(
            fmt::format("The encoder's \"encoded\" output has the shape [{}] of {}; [1, D, T] "
                        "Float32 was expected",
                        fmt::join(shape, ", "), ml::dataTypeName(encoded.dataType())));
    }
    const std::int64_t width = shape[1];
    float* out = destination.dataAs<float>();
    if (!out || destination.count() != width || !destination.isDense()) {
        return mismatch(
            fmt::format("The encoder gives {} values per frame where the model's "
                        "metadata.json states {}",
                        width, destination.count()));
    }
    if (frame < 0 || frame >= shape[2])
        return mismatch(fmt::format("Encoder frame {} is outside the chunk's {}", frame, shape[2]));
    const auto& strides = encoded.strides();
    const std::int64_t base = frame * strides[2];
    if (const float* values = encoded.dataAs<float>(); values && strides[1] == 1) {
        std::memcpy(out, values + base, static_cast<std::size_t>(width) * sizeof(float));
        return {};
    }
    for (std::int64_t i = 0; i < width; ++i)
        out[i] = floatAt(encoded, base + i * strides[1]);
    return {};
}

Result<void> copyProjectedFrame(const ml::MultiArray& projection, std::int64_t frame,
                                ml::MultiArray& destination, std::int64_t destinationOffset,
                                std::int64_t width) {
    const auto& shape = projection.shape();
    if (shape.size() != 3 || shape[0] != 1 || !isFloatArray(projection)) {
        return mismatch(
            fmt::format("The encoder's \"encoder_proj\" output has the shape [{}] of {}; [1, T, "
                        "640] was expected",
                        fmt::join(shape, ", "), ml::dataTypeName(projection.dataType())));
    }
    const std::int64_t values = width < 0 ? destination.count() : width;
    float* out = destination.dataAs<float>();
    if (!out || !destination.isDense() || shape[2] != values ||
        destinationOffset + values > destination.count()) {
        return mismatch(
            fmt::format("The encoder projects frames to {} values where {} are "
                        "expected",
                        shape[2], values));
    }
    if (frame < 0 || frame >= shape[1]) {
        return mismatch(fmt::format("The encoder projection has {} rows; frame {} is missing",
                                    shape[1], frame));
    }
    const auto& strides = projection.strides();
    const std::int64_t base = frame * strides[1];
    out += destinationOffset;
    if (const float* source = projection.dataAs<float>(); source && strides[2] == 1) {
        std::memcpy(out, source + base, static_cast<std::size_t>(values) * sizeof(float));
        return {};
    }
    for (std::int64_t j = 0; j < values; ++j)
        out[j] = floatAt(projection, base + j * strides[2]);
    return {};
}

}  // namespace korvane::speech::internal
