#include "speech/asr/unified/unified_mel_extractor.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// Normalises one bin's row of `totalFrames` values over its first `validFrames` (at most
// totalFrames); the rest, and the whole row when no frame holds audio, become 0.
void normalizeBinRow(float* row, std::int64_t totalFrames, std::int64_t validFrames) {
    if (validFrames <= 0) {
        std::fill(row, row + totalFrames, 0.0f);
        return;
    }
    double sum = 0;
    for (std::int64_t t = 0; t < validFrames; ++t)
        sum += row[t];
    const double mean = sum / static_cast<double>(validFrames);
    double squares = 0;
    for (std::int64_t t = 0; t < validFrames; ++t) {
        const double deviation = row[t] - mean;
        squares += deviation * deviation;
    }
    const double divisor = validFrames > 1 ? static_cast<double>(validFrames - 1) : 1.0;
    const double deviation = std::sqrt(squares / divisor) + 1e-5;
    for (std::int64_t t = 0; t < validFrames; ++t)
        row[t] = static_cast<float>((row[t] - mean) / deviation);
    std::fill(row + validFrames, row + totalFrames, 0.0f);
}

}  // namespace

void UnifiedMelExtractor::normalizePerFeature(std::span<float> values, std::int64_t nMels,
                                              std::int64_t totalFrames, std::int64_t validFrames) {
    validFrames = std::min(validFrames, totalFrames);
    std::vector<float> row(static_cast<std::size_t>(totalFrames));
    for (std::int64_t bin = 0; bin < nMels; ++bin) {
        for (std::int64_t t = 0; t < totalFrames; ++t)
            row[static_cast<std::size_t>(t)] = values[static_cast<std::size_t>(t * nMels + bin)];
        normalizeBinRow(row.data(), totalFrames, validFrames);
        for (std::int64_t t = 0; t < totalFrames; ++t)
            values[static_cast<std::size_t>(t * nMels + bin)] = row[static_cast<std::size_t>(t)];
    }
}

Result<UnifiedMelExtractor::Features> UnifiedMelExtractor::extract(std::span<const float> samples,
                                                                   std::int64_t validSampleCount) {
    MelFeatures features =
        mel_->computeFlat(samples, 0.0f, AudioMelSpectrogram::PaddingMode::center, totalFrames_);
    features.values.resize(static_cast<std::size_t>(totalFrames_ * nMels_), 0.0f);
    const std::int64_t validFrames =
        std::clamp<std::int64_t>(validSampleCount / kHopLength, 0, totalFrames_);
    auto mel = ml::MultiArray::create({1, nMels_, totalFrames_}, ml::MultiArrayDataType::Float32);
    if (!mel)
        return fail(mel.error());
    // Bins in rows first, so that each bin is normalised over contiguous values (the same sums in
    // the same order as over the frames' layout).
    float* out = (*mel)->dataAs<float>();
    for (std::int64_t t = 0; t < totalFrames_; ++t) {
        for (std::int64_t m = 0; m < nMels_; ++m)
            out[m * totalFrames_ + t] = features.values[static_cast<std::size_t>(t * nMels_ + m)];
    }
    for (std::int64_t m = 0; m < nMels_; ++m)
        normalizeBinRow(out + m * totalFrames_, totalFrames_, validFrames);
    auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(validFrames);
    return Features{*mel, *length};
}

}  // namespace korvane::speech
