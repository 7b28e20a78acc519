#pragma once

// AudioMelSpectrogram: turns mono float samples (normally 16 kHz) into log-mel features, the input
// of the speech models. Every step is fixed because the models expect the features value for value:
// zero padding, pre-emphasis, a Hann window in the middle of the DFT frame, the power spectrum of
// an unscaled DFT (for a power-of-two nFFT a real transform of several frames at once, else
// kissfft), Slaney mel filters with Slaney area normalisation, and a natural logarithm with a
// floor.
//
// Everything (window, filter bank, DFT plan, frame and spectrum buffers) is built at construction;
// the per-frame loop allocates nothing. The flat operations write the instance's scratch buffers,
// so one instance serves one caller at a time; compute() only reads the instance.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace korvane::speech {

namespace internal {
class BatchedRealFft;
}

struct MelFeatures {
    std::vector<float> values;
    std::int64_t frames = 0;
    std::int64_t columns = 0;
};

struct NestedMelFeatures {
    // Shape 1 × nMels × frames.
    std::vector<std::vector<std::vector<float>>> values;
    std::int64_t frames = 0;
};

class AudioMelSpectrogram {
public:
    enum class PaddingMode { center, prePadded };
    enum class LogFloorMode { additive, clamped };

    static constexpr float defaultPreemphasis = 0.97f;

    struct Parameters {
        std::int64_t sampleRate = 16000;
        std::int64_t nMels = 128;
        std::int64_t nFFT = 512;
        std::int64_t hopLength = 160;
        std::int64_t winLength = 400;
        float preemph = defaultPreemphasis;
        std::int64_t padTo = 1;
        float logFloor = 0x1p-24f;
        LogFloorMode logFloorMode = LogFloorMode::additive;
        bool windowPeriodic = false;
    };

    // Parameters that are not positive or a window longer than nFFT are outside the domain.
    AudioMelSpectrogram();
    explicit AudioMelSpectrogram(const Parameters& parameters);
    ~AudioMelSpectrogram();
    AudioMelSpectrogram(const AudioMelSpectrogram&) = delete;
    AudioMelSpectrogram& operator=(const AudioMelSpectrogram&) = delete;

    // Frame-major features: value of band j in frame i at [i × nMels + j]; columns is the frame
    // count rounded up to padTo, and the columns past the valid frames hold 0. An expected frame
    // count replaces the computed one (frames past the audio are silence).
    MelFeatures computeFlat(std::span<const float> samples, float previousSample = 0.0f,
                            PaddingMode padding = PaddingMode::center,
                            std::optional<std::int64_t> expectedFrameCount = std::nullopt);
    // Mel-major features with centre padding: band j of frame i at [j × columns + i].
    MelFeatures computeFlatMelMajor(std::span<const float> samples, float previousSample = 0.0f);
    // The same features written into `destination` (band j of frame i at [j × frames + i]);
    // returns the frame count, or none when there are no frames, padTo is not 1 or the
    // destination holds fewer than nMels × frames values. Allocates nothing.
    std::optional<std::int64_t> computeFlatMelMajorInto(std::span<const float> samples,
                                                        std::span<float> destination);
    // Frames of `sampleCount` samples: with centre padding (n + nFFT − winLength) / hop + 1.
    std::int64_t frameCount(std::int64_t sampleCount,
                            PaddingMode padding = PaddingMode::center) const;
    // No padding, no pre-emphasis, window at the start of the frame.
    NestedMelFeatures compute(std::span<const float> samples) const;

    // Power spectrum (nFFT/2 + 1 bins) of frameBuffer() into powerSpectrum().
    void computePowerSpectrum();
    std::span<float> frameBuffer() { return frame_; }
    std::span<const float> powerSpectrum() const { return powerSpec_; }

    static std::vector<float> hannWindow(std::int64_t count, bool periodic);
    static std::vector<std::vector<float>> melFilterBank(std::int64_t nFFT, std::int64_t nMels,
                                                         std::int64_t sampleRate, float fMin,
                                                         float fMax);

    const Parameters& parameters() const { return parameters_; }
    float fMin() const { return 0.0f; }
    float fMax() const { return fMax_; }
    const std::vector<std::vector<float>>& melFilterbank() const { return melFilterbank_; }

private:
    struct Fft;
    MelFeatures computeFrames(std::span<const float> samples, float previousSample,
                              PaddingMode padding, std::optional<std::int64_t> expectedFrameCount,
                              bool melMajor);
    // Writes `frames` frames into `values` (rows of `columns` per band, or of nMels per frame),
    // which must be zero where no frame is written.
    void writeFrames(std::span<const float> samples, float previousSample, PaddingMode padding,
                     std::int64_t frames, std::int64_t columns, bool melMajor, float* values);
    // Fills `frame` (nFFT values) with frame `index`: the pre-emphasised samples under the window,
    // zeros elsewhere.
    void fillFrame(std::span<const float> samples, float previousSample, std::int64_t left,
                   bool emphasise, std::int64_t index, float* frame) const;
    void applyMelFilters(std::span<const float> power, float* energies) const;
    // The same for the batched transform's spectra: bin k of frame f at [k × batch + f] in, band
    // j of frame f at [j × batch + f] out.
    void applyMelFiltersToBatch(const float* power, float* energies) const;
    // The floor added to (or the least value of) each energy, before the logarithm.
    void applyLogFloor(std::span<float> energies) const;

    Parameters parameters_;
    float fMax_;
    std::vector<float> hannWindow_;
    std::vector<std::vector<float>> melFilterbank_;
    // Per band, the run of bins from its first to its last non-zero weight, and those weights
    // packed one band after another: the filter product skips the zeros, which leaves every sum
    // unchanged, and reads about 2 KB of weights per frame instead of the whole matrix.
    struct Band {
        std::size_t firstBin;
        std::size_t weightsAt;
        std::size_t count;
    };
    std::vector<Band> bands_;
    std::vector<float> bandWeights_;
    std::unique_ptr<Fft> fft_;
    // Power-of-two transforms take several frames at a time (see internal/batched_real_fft.h).
    std::unique_ptr<internal::BatchedRealFft> batchedFft_;
    std::vector<float> batchFrames_;
    std::vector<float> batchPower_;
    std::vector<float> batchEnergies_;
    std::vector<float> frame_;
    std::vector<float> powerSpec_;
    std::vector<float> melEnergies_;
};

}  // namespace korvane::speech
