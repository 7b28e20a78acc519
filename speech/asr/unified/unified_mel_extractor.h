#pragma once

// UnifiedMelExtractor: the Parakeet Unified encoder's input for one window of a fixed length:
// 128-bin log-mel features (16 kHz, 512-point FFT, hop 160, symmetric 400-sample Hann window,
// pre-emphasis 0.97, additive floor 2^-24), windowSamples / 160 + 1 frames, each bin normalised
// to zero mean and unit deviation over the frames that hold audio, the frames past them zero.
// Owned by one engine; one extraction at a time (the mel object's work buffers are shared).

#include <cstdint>
#include <memory>
#include <span>

#include "core/result.h"
#include "platform/ml/multi_array.h"
#include "speech/audio/audio_mel_spectrogram.h"

namespace korvane::speech {

class UnifiedMelExtractor {
public:
    static constexpr std::int64_t kHopLength = 160;

    struct Features {
        // Float32 [1, nMels, totalFrames].
        std::shared_ptr<platform::ml::MultiArray> mel;
        // Int32 [1]: the frames holding audio.
        std::shared_ptr<platform::ml::MultiArray> melLength;
    };

    UnifiedMelExtractor(std::int64_t melFeatures, std::int64_t windowSamples);

    // `samples` is one window whose first `validSampleCount` samples are audio, the rest zeros.
    Result<Features> extract(std::span<const float> samples, std::int64_t validSampleCount);

    // Normalises each bin of frame-major `values` (nMels per frame) over frames 0 ..<
    // validFrames (deviation with divisor validFrames − 1, or 1 for one frame, plus 1e-5); the
    // frames after them, and every frame when none holds audio, become 0.
    static void normalizePerFeature(std::span<float> values, std::int64_t nMels,
                                    std::int64_t totalFrames, std::int64_t validFrames);

    std::int64_t nMels() const { return nMels_; }
    std::int64_t windowSamples() const { return windowSamples_; }
    std::int64_t totalFrames() const { return totalFrames_; }

private:
    std::unique_ptr<AudioMelSpectrogram> mel_;
    std::int64_t nMels_;
    std::int64_t windowSamples_;
    std::int64_t totalFrames_;
};

}  // namespace korvane::speech
