#pragma once

// LuxTtsMelExtractor: a 24 kHz prompt recording to the log-mel frames that condition the LuxTTS
// decoder: reflect padding by 512 samples, a periodic Hann window of 1024, the magnitude of an
// unscaled forward DFT of 1024 (kissfft's real transform), 100 triangular HTK mel bands without
// area normalisation, clamped at 1e-7 and put through the natural logarithm. One frame per hop of
// 256 samples, rounded to the nearest hop: (n + 128) / 256 frames; fewer than 128 samples give
// none.
//
// The window and filter bank are made once per process (thread-safe) and shared; an extractor
// only makes its transform and scratch buffers. One synthesis uses one extractor at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace korvane::speech {

class LuxTtsMelExtractor {
public:
    // Frames in order, 100 energies each.
    using Features = std::vector<std::vector<float>>;

    LuxTtsMelExtractor();
    ~LuxTtsMelExtractor();
    LuxTtsMelExtractor(const LuxTtsMelExtractor&) = delete;
    LuxTtsMelExtractor& operator=(const LuxTtsMelExtractor&) = delete;

    Features extract(std::span<const float> samples);

    static std::int64_t frameCount(std::int64_t sampleCount);
    // w[i] = 0.5 (1 - cos(i 6.283185 / N)), in 32-bit float.
    static std::vector<float> hannWindow(int length);
    // nMels x (nFFT / 2 + 1) weights, band-major, computed in 64-bit float.
    static std::vector<float> melFilterbank(int nFFT, int nMels, int sampleRate);

private:
    struct Transform;
    std::unique_ptr<Transform> transform_;
};

}  // namespace korvane::speech
