#pragma once

// StyleTTS2MelExtractor: reference audio to the normalised log-mel spectrogram the StyleTTS2
// reference encoder takes: reflect padding by half a transform, a periodic Hann window of
// `winLength` centred in `nFFT`, the power of an unscaled real DFT (kissfft), a triangular mel
// filter bank without area normalisation, and (ln(logEps + energy) - mean) / std. The values are
// band-major: band j of frame i at j x frames + i. The window and filter bank are made once.
//
// extract() holds the transform's scratch under a lock, so one extractor serves several threads
// one call at a time. create() refuses settings the transform cannot run (a transform length
// below 1, a hop below 1, a window longer than the transform, no bands) with "invalid-argument".

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class StyleTTS2MelExtractor {
public:
    struct Mel {
        std::vector<float> values;
        std::int64_t frames = 0;
    };

    static Result<std::unique_ptr<StyleTTS2MelExtractor>> create(int nFFT, int winLength,
                                                                 int hopLength, int nMels,
                                                                 int sampleRate, float mean,
                                                                 float std, float logEps);
    // The manager's settings: 2048, 1200, 300, 80 bands laid out for 16 kHz, mean -4, std 4,
    // logEps 1e-5.
    static std::unique_ptr<StyleTTS2MelExtractor> standard();
    ~StyleTTS2MelExtractor();

    Mel extract(std::span<const float> samples) const;

    // N zeros with 0.5 x (1 - cos(2 pi i / L)) from (N - L) / 2 on.
    static std::vector<float> makeWindow(int winLength, int nFFT);
    // nMels x (nFFT / 2 + 1) weights, row-major by band.
    static std::vector<float> makeMelFilterbank(int nMels, int nFFT, int sampleRate, float fMin,
                                                float fMax);
    // `by` mirrored samples on each side, the edge sample not repeated, clamped for short input;
    // 2 x `by` zeros for empty input.
    static std::vector<float> reflectPad(std::span<const float> samples, int by);

    int nFFT() const { return nFFT_; }
    int nFreqBins() const { return nFreqBins_; }
    int nMels() const { return nMels_; }
    int hopLength() const { return hopLength_; }
    int winLength() const { return winLength_; }
    int log2N() const { return log2N_; }
    const std::vector<float>& window() const { return window_; }
    const std::vector<float>& melFilterbankFlat() const { return melFilterbankFlat_; }

private:
    struct Transform;
    StyleTTS2MelExtractor(int nFFT, int winLength, int hopLength, int nMels, int sampleRate,
                          float mean, float std, float logEps);

    int nFFT_;
    int winLength_;
    int hopLength_;
    int nMels_;
    float mean_;
    float std_;
    float logEps_;
    int nFreqBins_;
    int log2N_;
    std::vector<float> window_;
    std::vector<float> melFilterbankFlat_;
    std::unique_ptr<Transform> transform_;
    mutable std::mutex scratch_;
};

}  // namespace korvane::speech
