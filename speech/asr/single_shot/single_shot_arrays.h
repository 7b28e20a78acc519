#pragma once

// The arrays the single-shot recognisers (SenseVoice, Paraformer) hand to their models and read
// back: the scaled waveform, int32 scalars, feature frames copied into a zero-padded encoder
// input, and rows of a [1, frames, width] array read as float32. Every read checks the array's
// rank and sizes first and follows its strides and element type (float32 copied in blocks,
// float16 converted, others element by element), so a short or odd array is
// ASRError::processingFailed, never a read past it. Stateless; safe from any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/result.h"

namespace korvane::platform::ml {
class FeatureProvider;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

// float32 [1, N] holding every sample times `scale`.
Result<std::shared_ptr<platform::ml::MultiArray>> scaledWaveformArray(
    std::span<const float> samples, float scale);
// int32 [1] holding `value`.
Result<std::shared_ptr<platform::ml::MultiArray>> int32ScalarArray(std::int32_t value);
// The output `name` when it is a multi-array, else null.
std::shared_ptr<platform::ml::MultiArray> multiArrayOutput(
    const platform::ml::FeatureProvider& output, std::string_view name);

// The frame count T of features shaped [1, T, width]; another shape is processingFailed
// "<engine> preprocessor features have shape [...], expected [1, T, <width>]".
Result<std::int64_t> featureFrameCount(const platform::ml::MultiArray& features, std::int64_t width,
                                       std::string_view engine);
// float32 [1, paddedFrames, width], zero-filled, whose first `frames` rows are the features'
// (checked by featureFrameCount(); `frames` at most their frame count and `paddedFrames`).
Result<std::shared_ptr<platform::ml::MultiArray>> paddedFeatureArray(
    const platform::ml::MultiArray& features, std::int64_t frames, std::int64_t paddedFrames,
    std::int64_t width);

// Copies rows 0 ... rows-1 of a [1, ≥rows, ≥width] array, `width` values each, as float32 into
// `destination` (row r at r × width). The caller has checked the shape.
void copyRowsAsFloat32(const platform::ml::MultiArray& source, std::int64_t rows,
                       std::int64_t width, std::span<float> destination);

}  // namespace korvane::speech
