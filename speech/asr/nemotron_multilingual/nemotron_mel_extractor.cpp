#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"

#include <algorithm>
#include <array>

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

AudioMelSpectrogram::Parameters nemotronParameters(std::int64_t nMels) {
    AudioMelSpectrogram::Parameters parameters;
    parameters.sampleRate = 16000;
    parameters.nMels = nMels;
    parameters.nFFT = 512;
    parameters.hopLength = 160;
    parameters.winLength = 400;
    parameters.preemph = 0.97f;
    parameters.padTo = 1;
    parameters.logFloor = 0x1p-24f;
    parameters.logFloorMode = AudioMelSpectrogram::LogFloorMode::additive;
    parameters.windowPeriodic = false;
    return parameters;
}

}  // namespace

NemotronMelExtractor::NemotronMelExtractor(std::int64_t nMels)
    : nMels_(nMels), mel_(nemotronParameters(nMels)) {}

std::int64_t NemotronMelExtractor::frameCount(std::int64_t sampleCount) const {
    return mel_.frameCount(sampleCount);
}

Result<std::shared_ptr<ml::MultiArray>> NemotronMelExtractor::extract(
    std::span<const float> samples) {
    // No samples give one frame of zeros, as the spectrogram gives for an empty input.
    const std::int64_t frames =
        samples.empty() ? 1 : frameCount(static_cast<std::int64_t>(samples.size()));
    if (frames < 1)
        return fail("mel.no-frames", "There are no samples to compute mel features of.");
    // A fixed-size shape, so that a reused array costs no allocation.
    const std::array<std::int64_t, 3> shape{1, nMels_, frames};
    if (!output_ || output_.use_count() != 1 ||
        !std::equal(shape.begin(), shape.end(), output_->shape().begin(), output_->shape().end())) {
        auto made =
            ml::MultiArray::create({shape.begin(), shape.end()}, ml::MultiArrayDataType::Float32,
                                   std::nullopt, ml::InitialContents::Uninitialized);
        if (!made)
            return fail(made.error());
        output_ = std::move(*made);
    }
    if (samples.empty()) {
        std::fill(output_->dataAs<float>(), output_->dataAs<float>() + output_->count(), 0.0f);
        return output_;
    }
    const auto written = mel_.computeFlatMelMajorInto(
        samples, {output_->dataAs<float>(), static_cast<std::size_t>(output_->count())});
    if (!written)
        return fail("mel.no-frames", "There are no samples to compute mel features of.");
    return output_;
}

}  // namespace korvane::speech
