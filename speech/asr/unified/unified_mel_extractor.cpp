#include "speech/asr/unified/unified_mel_extractor.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

namespace ml = platform::ml;

UnifiedMelExtractor::UnifiedMelExtractor(std::int64_t melFeatures, std::int64_t windowSamples)
    : nMels_(melFeatures),
      windowSamples_(windowSamples),
      totalFrames_(windowSamples / kHopLength + 1) {
    AudioMelSpectrogram::Parameters parameters;
    parameters.nMels = melFeatures;
    parameters.hopLength = kHopLength;
    mel_ = std::make_unique<AudioMelSpectrogram>(parameters);
}

void UnifiedMelExtractor::normalizePerFeature(std::span<float> values, std::int64_t nMels,
                                              std::int64_t totalFrames, std::int64_t validFrames) {
    const auto at = [&](std::int64_t frame, std::int64_t bin) -> float& {
        return values[static_cast<std::size_t>(frame * nMels + bin)];
    };
    validFrames = std::min(validFrames, totalFrames);
    for (std::int64_t bin = 0; bin < nMels; ++bin) {
        if (validFrames <= 0) {
            for (std::int64_t t = 0; t < totalFrames; ++t)
                at(t, bin) = 0.0f;
            continue;
        }
        double sum = 0;
        for (std::int64_t t = 0; t < validFrames; ++t)
            sum += at(t, bin);
        const double mean = sum / static_cast<double>(validFrames);
        double squares = 0;
        for (std::int64_t t = 0; t < validFrames; ++t) {
            const double deviation = at(t, bin) - mean;
            squares += deviation * deviation;
        }
        const double divisor = validFrames > 1 ? static_cast<double>(validFrames - 1) : 1.0;
        const double deviation = std::sqrt(squares / divisor) + 1e-5;
        for (std::int64_t t = 0; t < validFrames; ++t)
            at(t, bin) = static_cast<float>((at(t, bin) - mean) / deviation);
        for (std::int64_t t = validFrames; t < totalFrames; ++t)
            at(t, bin) = 0.0f;
    }
}

Result<UnifiedMelExtractor::Features> UnifiedMelExtractor::extract(std::span<const float> samples,
                                                                   std::int64_t validSampleCount) {
    MelFeatures features =
        mel_->computeFlat(samples, 0.0f, AudioMelSpectrogram::PaddingMode::center, totalFrames_);
    features.values.resize(static_cast<std::size_t>(totalFrames_ * nMels_), 0.0f);
    const std::int64_t validFrames =
        std::clamp<std::int64_t>(validSampleCount / kHopLength, 0, totalFrames_);
    normalizePerFeature(features.values, nMels_, totalFrames_, validFrames);

    auto mel = ml::MultiArray::create({1, nMels_, totalFrames_}, ml::MultiArrayDataType::Float32);
    if (!mel)
        return fail(mel.error());
    float* out = (*mel)->dataAs<float>();
    for (std::int64_t t = 0; t < totalFrames_; ++t) {
        for (std::int64_t m = 0; m < nMels_; ++m)
            out[m * totalFrames_ + t] = features.values[static_cast<std::size_t>(t * nMels_ + m)];
    }
    auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(validFrames);
    return Features{*mel, *length};
}

}  // namespace korvane::speech
