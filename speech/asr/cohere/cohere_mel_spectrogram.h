#pragma once

// CohereMelSpectrogram: 16 kHz mono samples to the log-mel features of the Cohere encoder:
// pre-emphasis, frames centred on every hopLength-th sample with zero padding, a symmetric Hann
// window centred in the power-of-two FFT frame, |X|^magPower of the unnormalised DFT, a
// Slaney-normalised mel filterbank on the Slaney scale, ln(logZeroGuard + x), per-band mean and
// variance normalisation over the valid frames, and zeros past them.
//
// Built once from a checked configuration (window and filterbank made then) and only read
// afterwards: compute() may run on several threads at once, each call with its own buffers and
// transform set-ups. Frames run in blocks that stay in cache: whole batches of four frames through
// the speech package's batched real transform, the rest through kissfft's real transform, and each
// block's mel product through cblas_sgemm.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class CohereMelSpectrogram {
public:
    struct Config {
        std::int64_t sampleRate = 0;
        std::int64_t winLength = 0;
        std::int64_t hopLength = 0;
        std::int64_t nMels = 0;
        float fMin = 0;
        float fMax = 0;
        float preemph = 0;
        float magPower = 0;
        float logZeroGuard = 0;
        float cmvnEpsilon = 0;
    };

    struct Output {
        // nMels rows (lowest band first), one value per frame each.
        std::vector<std::vector<float>> mel;
        std::int64_t validFrames = 0;
    };

    // Fails with code "cohere-mel.invalid-config" for a sample rate, band count or hop below 1, a
    // window below 2 or above 65536 samples, frequencies outside 0 ≤ fMin < fMax ≤ sampleRate / 2,
    // a guard or epsilon that is not a positive finite number (the logarithm of 0 or a division
    // by 0 would follow), or a pre-emphasis or power that is not finite.
    static Result<std::shared_ptr<const CohereMelSpectrogram>> create(const Config& config);

    Output compute(std::span<const float> samples) const;

    // max(count, 0) / hopLength.
    std::int64_t validFrameCount(std::int64_t sampleCount) const;

    // Rows brought to exactly `targetFrames` values (cut, or zeros appended by the first row's
    // shortfall) and min(targetFrames, validFrames).
    static std::pair<std::vector<std::vector<float>>, std::int64_t> padOrTruncate(
        std::vector<std::vector<float>> rows, std::int64_t validFrames, std::int64_t targetFrames);

    // The Slaney filterbank: nMels rows of nFFT / 2 + 1 weights.
    static std::vector<std::vector<float>> melFilterbank(std::int64_t sampleRate, std::int64_t nFFT,
                                                         std::int64_t nMels, float fMin,
                                                         float fMax);

    const Config& config() const { return config_; }
    std::int64_t nFFT() const { return nFFT_; }
    const std::vector<float>& paddedWindow() const { return paddedWindow_; }

    ~CohereMelSpectrogram();
    CohereMelSpectrogram(const CohereMelSpectrogram&) = delete;
    CohereMelSpectrogram& operator=(const CohereMelSpectrogram&) = delete;

private:
    struct FftSetup;
    explicit CohereMelSpectrogram(const Config& config);

    Config config_;
    std::int64_t nFFT_ = 0;
    std::vector<float> paddedWindow_;
    // The filterbank flattened row by row (nMels × bins), as the matrix product reads it.
    std::vector<float> melFilter_;
    // Bands in groups with the range of bins where any of them has a weight, so that the mel
    // product skips the filterbank's zeros.
    struct BandGroup {
        std::int64_t firstBand = 0;
        std::int64_t endBand = 0;
        std::int64_t firstBin = 0;
        std::int64_t endBin = 0;
    };
    std::vector<BandGroup> bandGroups_;
};

}  // namespace korvane::speech
