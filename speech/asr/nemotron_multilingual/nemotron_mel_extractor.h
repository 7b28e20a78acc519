#pragma once

// NemotronMelExtractor: the log-mel front end of the multilingual streaming models: 16 kHz audio,
// a 512-point transform of 400-sample symmetric Hann windows every 160 samples, centred frames,
// pre-emphasis 0.97, Slaney mel bands up to 8 kHz and ln(energy + 2^-24). n samples give
// ⌊(n + 112) / 160⌋ + 1 frames (113 for a 17,920-sample chunk), as a [1, nMels, frames] Float32
// array whose element [0, k, i] is band k of frame i.
//
// The extractor writes into working buffers of its own and hands out an array it reuses once the
// previous one has been let go, so one extractor serves one computation at a time; the chunk step
// and the prefetch of the next chunk each own one.

#include <cstdint>
#include <memory>
#include <span>

#include "core/result.h"
#include "platform/ml/multi_array.h"
#include "speech/audio/audio_mel_spectrogram.h"

namespace korvane::speech {

class NemotronMelExtractor {
public:
    explicit NemotronMelExtractor(std::int64_t nMels);
    NemotronMelExtractor(const NemotronMelExtractor&) = delete;
    NemotronMelExtractor& operator=(const NemotronMelExtractor&) = delete;

    std::int64_t nMels() const { return nMels_; }
    std::int64_t hopLength() const { return hopLength_; }
    // Frames of `sampleCount` samples.
    std::int64_t frameCount(std::int64_t sampleCount) const;

    // The features of `samples`; no samples give one frame of zeros ([1, nMels, 1]). Fails with
    // the array's error when it cannot be made.
    Result<std::shared_ptr<platform::ml::MultiArray>> extract(std::span<const float> samples);

private:
    std::int64_t nMels_;
    std::int64_t hopLength_ = 160;
    AudioMelSpectrogram mel_;
    // The last array handed out; written again when nobody else holds it.
    std::shared_ptr<platform::ml::MultiArray> output_;
};

}  // namespace korvane::speech
