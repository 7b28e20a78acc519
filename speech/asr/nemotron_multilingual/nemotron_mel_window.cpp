#include "speech/asr/nemotron_multilingual/nemotron_mel_window.h"

#include <algorithm>
#include <cstring>

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

Result<std::shared_ptr<ml::MultiArray>> encoderMelInput(const ml::MultiArray& mel,
                                                        const ml::MultiArray* melCache,
                                                        std::int64_t totalMelFrames,
                                                        std::int64_t melFeatures,
                                                        std::int64_t preEncodeCache,
                                                        std::shared_ptr<ml::MultiArray>& reusable) {
    const std::int64_t shape[] = {1, melFeatures, totalMelFrames};
    auto made = internal::reusableArray(reusable, shape, ml::MultiArrayDataType::Float32);
    if (!made)
        return fail(made.error());
    ml::MultiArray& input = **made;
    float* out = input.dataAs<float>();
    std::fill(out, out + input.count(), 0.0f);
    const auto copyRows = [&](const ml::MultiArray& source, std::int64_t frames, std::int64_t at) {
        const float* values = source.dataAs<float>();
        if (!values || source.shape().size() != 3)
            return;
        const std::int64_t rows = std::min(melFeatures, source.shape()[1]);
        const auto& strides = source.strides();
        for (std::int64_t row = 0; row < rows; ++row) {
            float* destination = out + row * totalMelFrames + at;
            const float* from = values + row * strides[1];
            if (strides[2] == 1) {
                std::memcpy(destination, from, static_cast<std::size_t>(frames) * sizeof(float));
            } else {
                for (std::int64_t i = 0; i < frames; ++i)
                    destination[i] = from[i * strides[2]];
            }
        }
    };
    if (melCache && melCache->shape().size() == 3) {
        const std::int64_t cached = std::min(melCache->shape()[2], totalMelFrames);
        copyRows(*melCache, cached, 0);
    }
    if (mel.shape().size() == 3) {
        const std::int64_t frames =
            std::max<std::int64_t>(0, std::min(totalMelFrames - preEncodeCache, mel.shape()[2]));
        copyRows(mel, frames, preEncodeCache);
    }
    return *made;
}

Result<std::shared_ptr<ml::MultiArray>> melCacheTail(const ml::MultiArray& mel,
                                                     std::int64_t preEncodeCache,
                                                     std::shared_ptr<ml::MultiArray>& spare) {
    if (mel.shape().size() != 3 || !mel.dataAs<float>())
        return fail(ASRError::processingFailed(
            "The mel features are not a [1, bands, frames] Float32 array")
                        .toError());
    const std::int64_t bands = mel.shape()[1];
    const std::int64_t frames = mel.shape()[2];
    const std::int64_t kept = std::min(frames, preEncodeCache);
    const std::int64_t shape[] = {1, bands, kept};
    auto made = internal::reusableArray(spare, shape, ml::MultiArrayDataType::Float32,
                              ml::InitialContents::Uninitialized);
    if (!made)
        return fail(made.error());
    float* out = (*made)->dataAs<float>();
    const float* values = mel.dataAs<float>();
    const auto& strides = mel.strides();
    for (std::int64_t row = 0; row < bands; ++row) {
        for (std::int64_t i = 0; i < kept; ++i)
            out[row * kept + i] = values[row * strides[1] + (frames - kept + i) * strides[2]];
    }
    return *made;
}

}  // namespace korvane::speech
