#include "speech/audio/audio_mel_spectrogram.h"

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "speech/audio/internal/batched_real_fft.h"
#include "speech/audio/internal/vector_log.h"

namespace korvane::speech {

namespace {

// Twice the single-precision pi rounded towards zero: one unit in the last place below the float
// nearest to 2π. The models were trained on windows built with this value.
constexpr float kTwoPi = 6.2831850f;

// Slaney mel scale constants, single precision: 200/3, 1000/(200/3) and ln(6.4)/27.
constexpr float kFSp = 66.666664f;
constexpr float kMinLogMel = 15.000001f;
constexpr float kLogStep = 0.068751775f;

float hzToMel(float hz) {
    if (hz < 1000.0f)
        return hz / kFSp;
    return kMinLogMel + std::log(hz / 1000.0f) / kLogStep;
}

float melToHz(float mel) {
    if (mel < kMinLogMel)
        return mel * kFSp;
    return std::exp((mel - kMinLogMel) * kLogStep) * 1000.0f;
}

}  // namespace

// The power spectrum of one real frame. An even length takes kissfft's real transform, which
// computes the nFFT/2 + 1 bins from a half-length complex transform; an odd one the complex
// transform of the frame. Holds its scratch buffers, so one instance serves one thread.
struct AudioMelSpectrogram::Fft {
    explicit Fft(std::int64_t length) : length_(static_cast<std::size_t>(length)) {
        if (length_ % 2 == 0) {
            real_ = kiss_fftr_alloc(static_cast<int>(length_), 0, nullptr, nullptr);
        } else {
            complex_ = kiss_fft_alloc(static_cast<int>(length_), 0, nullptr, nullptr);
            input_.resize(length_);
        }
        output_.resize(length_ % 2 == 0 ? length_ / 2 + 1 : length_);
    }
    ~Fft() {
        kiss_fftr_free(real_);
        kiss_fft_free(complex_);
    }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    // `frame` holds the length's samples; `power` receives length/2 + 1 bins.
    void power(const float* frame, float* power) {
        if (real_ != nullptr) {
            kiss_fftr(real_, frame, output_.data());
        } else {
            for (std::size_t i = 0; i < length_; ++i)
                input_[i] = {frame[i], 0.0f};
            kiss_fft(complex_, input_.data(), output_.data());
        }
        const std::size_t bins = length_ / 2 + 1;
        for (std::size_t b = 0; b < bins; ++b)
            power[b] = output_[b].r * output_[b].r + output_[b].i * output_[b].i;
    }

private:
    std::size_t length_;
    kiss_fftr_cfg real_ = nullptr;
    kiss_fft_cfg complex_ = nullptr;
    std::vector<kiss_fft_cpx> input_;
    std::vector<kiss_fft_cpx> output_;
};

AudioMelSpectrogram::AudioMelSpectrogram(const Parameters& parameters)
    : parameters_(parameters),
      fMax_(static_cast<float>(parameters.sampleRate) * 0.5f),
      hannWindow_(hannWindow(parameters.winLength, parameters.windowPeriodic)),
      melFilterbank_(
          melFilterBank(parameters.nFFT, parameters.nMels, parameters.sampleRate, 0.0f, fMax_)),
      fft_(std::make_unique<Fft>(parameters.nFFT)),
      frame_(static_cast<std::size_t>(parameters.nFFT), 0.0f),
      powerSpec_(static_cast<std::size_t>(parameters.nFFT / 2 + 1), 0.0f),
      melEnergies_(static_cast<std::size_t>(parameters.nMels), 0.0f) {
    if (parameters_.padTo < 2)
        parameters_.padTo = 1;
    const auto length = static_cast<std::size_t>(parameters.nFFT);
    if (internal::BatchedRealFft::supports(length)) {
        constexpr std::size_t kBatch = internal::BatchedRealFft::kBatch;
        batchedFft_ = std::make_unique<internal::BatchedRealFft>(length);
        batchFrames_.assign(kBatch * length, 0.0f);
        batchPower_.resize(kBatch * batchedFft_->bins());
        batchEnergies_.resize(kBatch * static_cast<std::size_t>(parameters.nMels));
    }
    for (const auto& row : melFilterbank_) {
        std::size_t first = 0;
        std::size_t last = row.size();
        while (first < last && row[first] == 0.0f)
            ++first;
        while (last > first && row[last - 1] == 0.0f)
            --last;
        bands_.push_back({first, bandWeights_.size(), last - first});
        bandWeights_.insert(bandWeights_.end(), row.begin() + static_cast<std::ptrdiff_t>(first),
                            row.begin() + static_cast<std::ptrdiff_t>(last));
    }
}

AudioMelSpectrogram::AudioMelSpectrogram() : AudioMelSpectrogram(Parameters{}) {}

AudioMelSpectrogram::~AudioMelSpectrogram() = default;

std::vector<float> AudioMelSpectrogram::hannWindow(std::int64_t count, bool periodic) {
    if (count <= 0)
        return {};
    const float d = static_cast<float>(periodic ? count : count - 1);
    std::vector<float> window(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        window[static_cast<std::size_t>(i)] =
            (1.0f - std::cos(static_cast<float>(i) * kTwoPi / d)) * 0.5f;
    }
    return window;
}

std::vector<std::vector<float>> AudioMelSpectrogram::melFilterBank(std::int64_t nFFT,
                                                                   std::int64_t nMels,
                                                                   std::int64_t sampleRate,
                                                                   float fMin, float fMax) {
    const float mMin = hzToMel(fMin);
    const float mMax = hzToMel(fMax);
    std::vector<float> hz(static_cast<std::size_t>(nMels + 2));
    for (std::int64_t i = 0; i < nMels + 2; ++i) {
        const float mel =
            mMin + (mMax - mMin) * static_cast<float>(i) / static_cast<float>(nMels + 1);
        hz[static_cast<std::size_t>(i)] = melToHz(mel);
    }
    const std::int64_t bins = nFFT / 2 + 1;
    std::vector<float> binHz(static_cast<std::size_t>(bins));
    for (std::int64_t j = 0; j < bins; ++j) {
        binHz[static_cast<std::size_t>(j)] =
            static_cast<float>(sampleRate) * static_cast<float>(j) / static_cast<float>(nFFT);
    }
    std::vector<std::vector<float>> bank(static_cast<std::size_t>(nMels),
                                         std::vector<float>(static_cast<std::size_t>(bins), 0.0f));
    for (std::size_t band = 0; band < bank.size(); ++band) {
        const float lower = hz[band];
        const float centre = hz[band + 1];
        const float upper = hz[band + 2];
        const float enorm = 2.0f / (upper - lower);
        for (std::size_t j = 0; j < binHz.size(); ++j) {
            const float f = binHz[j];
            if (lower <= f && f < centre) {
                bank[band][j] = enorm * (f - lower) / (centre - lower);
            } else if (centre <= f && f <= upper) {
                bank[band][j] = enorm * (upper - f) / (upper - centre);
            }
        }
    }
    return bank;
}

void AudioMelSpectrogram::computePowerSpectrum() {
    fft_->power(frame_.data(), powerSpec_.data());
}

void AudioMelSpectrogram::applyMelFilters(std::span<const float> power, float* energies) const {
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Band& range = bands_[band];
        const float* weights = bandWeights_.data() + range.weightsAt;
        const float* bins = power.data() + range.firstBin;
        float sum = 0.0f;
        for (std::size_t j = 0; j < range.count; ++j)
            sum += weights[j] * bins[j];
        energies[band] = sum;
    }
}

void AudioMelSpectrogram::applyMelFiltersToBatch(const float* power, float* energies) const {
    using Lanes = internal::BatchedRealFft::Lanes;
    constexpr std::size_t kBatch = internal::BatchedRealFft::kBatch;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const Band& range = bands_[band];
        const float* weights = bandWeights_.data() + range.weightsAt;
        const float* bins = power + range.firstBin * kBatch;
        Lanes sum = {};
        for (std::size_t j = 0; j < range.count; ++j) {
            Lanes bin;
            std::memcpy(&bin, bins + j * kBatch, sizeof bin);
            sum += weights[j] * bin;
        }
        std::memcpy(energies + band * kBatch, &sum, sizeof sum);
    }
}

void AudioMelSpectrogram::applyLogFloor(std::span<float> energies) const {
    const float floor = parameters_.logFloor;
    if (parameters_.logFloorMode == LogFloorMode::additive) {
        for (float& energy : energies)
            energy += floor;
    } else {
        for (float& energy : energies)
            energy = std::max(energy, floor);
    }
}

MelFeatures AudioMelSpectrogram::computeFlat(std::span<const float> samples, float previousSample,
                                             PaddingMode padding,
                                             std::optional<std::int64_t> expectedFrameCount) {
    return computeFrames(samples, previousSample, padding, expectedFrameCount, false);
}

MelFeatures AudioMelSpectrogram::computeFlatMelMajor(std::span<const float> samples,
                                                     float previousSample) {
    return computeFrames(samples, previousSample, PaddingMode::center, std::nullopt, true);
}

void AudioMelSpectrogram::fillFrame(std::span<const float> samples, float previousSample,
                                    std::int64_t left, bool emphasise, std::int64_t index,
                                    float* frame) const {
    // The frames read the pre-emphasised signal with `left` zeros before and after it; each
    // frame emphasises its own samples, so no padded copy of the audio is made.
    const auto& p = parameters_;
    const auto n = static_cast<std::int64_t>(samples.size());
    const float negative = -p.preemph;
    auto emphasisedAt = [&](std::int64_t k) -> float {
        if (k < 0 || k >= n)
            return 0.0f;
        const auto at = static_cast<std::size_t>(k);
        if (!emphasise)
            return samples[at];
        if (k == 0)
            return samples[0] - previousSample * p.preemph;
        return samples[at - 1] * negative + samples[at];
    };
    const std::int64_t offset = (p.nFFT - p.winLength) / 2;
    const std::int64_t start = offset + p.hopLength * index;
    const std::int64_t count = std::clamp<std::int64_t>(n + 2 * left - start, 0, p.winLength);
    const std::int64_t first = start - left;  // the sample under window[0]
    const float* hann = hannWindow_.data();
    float* window = frame + offset;
    if (first >= 1 && first + count <= n) {
        const float* source = samples.data() + first;
        if (emphasise) {
            for (std::int64_t k = 0; k < count; ++k)
                window[k] = (source[k - 1] * negative + source[k]) * hann[k];
        } else {
            for (std::int64_t k = 0; k < count; ++k)
                window[k] = source[k] * hann[k];
        }
    } else {
        for (std::int64_t k = 0; k < count; ++k)
            window[k] = emphasisedAt(first + k) * hann[k];
    }
    // Only the window's span changes from frame to frame; the rest of the frame stays zero.
    std::fill(window + count, window + p.winLength, 0.0f);
}

std::int64_t AudioMelSpectrogram::frameCount(std::int64_t sampleCount, PaddingMode padding) const {
    const auto& p = parameters_;
    return padding == PaddingMode::prePadded
               ? std::max<std::int64_t>(0, (sampleCount - p.nFFT) / p.hopLength + 1)
               : (sampleCount + 2 * (p.nFFT / 2) - p.winLength) / p.hopLength + 1;
}

MelFeatures AudioMelSpectrogram::computeFrames(std::span<const float> samples, float previousSample,
                                               PaddingMode padding,
                                               std::optional<std::int64_t> expectedFrameCount,
                                               bool melMajor) {
    const auto& p = parameters_;
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t frames = expectedFrameCount.value_or(frameCount(n, padding));
    if (frames <= 0 || n == 0) {
        return {std::vector<float>(static_cast<std::size_t>(p.nMels), 0.0f), 0, 1};
    }
    const std::int64_t columns = (frames + p.padTo - 1) / p.padTo * p.padTo;
    MelFeatures result{std::vector<float>(static_cast<std::size_t>(p.nMels * columns), 0.0f),
                       frames, columns};
    writeFrames(samples, previousSample, padding, frames, columns, melMajor, result.values.data());
    return result;
}

std::optional<std::int64_t> AudioMelSpectrogram::computeFlatMelMajorInto(
    std::span<const float> samples, std::span<float> destination) {
    const auto& p = parameters_;
    const std::int64_t frames =
        frameCount(static_cast<std::int64_t>(samples.size()), PaddingMode::center);
    if (frames <= 0 || samples.empty() || p.padTo != 1 ||
        destination.size() < static_cast<std::size_t>(p.nMels * frames)) {
        return std::nullopt;
    }
    writeFrames(samples, 0.0f, PaddingMode::center, frames, frames, true, destination.data());
    return frames;
}

void AudioMelSpectrogram::writeFrames(std::span<const float> samples, float previousSample,
                                      PaddingMode padding, std::int64_t frames,
                                      std::int64_t columns, bool melMajor, float* values) {
    const auto& p = parameters_;
    const std::int64_t left = padding == PaddingMode::center ? p.nFFT / 2 : 0;
    const bool emphasise = p.preemph != 0.0f || melMajor;
    const auto bands = static_cast<std::size_t>(p.nMels);
    // Band j of frame i: a row per frame, or a row per band.
    auto store = [&](std::int64_t i, std::size_t j, float value) {
        const auto frame = static_cast<std::size_t>(i);
        values[melMajor ? j * static_cast<std::size_t>(columns) + frame : frame * bands + j] =
            value;
    };
    if (batchedFft_) {
        constexpr std::int64_t kBatch = internal::BatchedRealFft::kBatch;
        const auto length = static_cast<std::size_t>(p.nFFT);
        for (std::int64_t group = 0; group < frames; group += kBatch) {
            // A last, partial group leaves its unused rows as they were; their spectra are
            // computed and not read.
            const std::int64_t count = std::min(kBatch, frames - group);
            for (std::int64_t f = 0; f < count; ++f) {
                fillFrame(samples, previousSample, left, emphasise, group + f,
                          batchFrames_.data() + static_cast<std::size_t>(f) * length);
            }
            batchedFft_->power(batchFrames_.data(), batchPower_.data());
            applyMelFiltersToBatch(batchPower_.data(), batchEnergies_.data());
            applyLogFloor(batchEnergies_);
            for (std::int64_t f = 0; f < count; ++f) {
                for (std::size_t j = 0; j < bands; ++j)
                    store(group + f, j, batchEnergies_[j * kBatch + static_cast<std::size_t>(f)]);
            }
        }
    } else {
        std::fill(frame_.begin(), frame_.end(), 0.0f);
        for (std::int64_t i = 0; i < frames; ++i) {
            fillFrame(samples, previousSample, left, emphasise, i, frame_.data());
            computePowerSpectrum();
            applyMelFilters(powerSpec_, melEnergies_.data());
            applyLogFloor(melEnergies_);
            for (std::size_t j = 0; j < bands; ++j)
                store(i, j, melEnergies_[j]);
        }
    }
    // The logarithms in long runs, which the vector logarithm serves best; padding stays 0.
    if (melMajor) {
        for (std::size_t j = 0; j < bands; ++j) {
            internal::naturalLogInPlace(
                {values + j * static_cast<std::size_t>(columns), static_cast<std::size_t>(frames)});
        }
    } else {
        internal::naturalLogInPlace({values, bands * static_cast<std::size_t>(frames)});
    }
}

NestedMelFeatures AudioMelSpectrogram::compute(std::span<const float> samples) const {
    const auto& p = parameters_;
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t frames = (n - p.winLength) / p.hopLength + 1;
    if (frames <= 0)
        return {};

    NestedMelFeatures result;
    result.frames = frames;
    result.values.assign(1, std::vector<std::vector<float>>(
                                static_cast<std::size_t>(p.nMels),
                                std::vector<float>(static_cast<std::size_t>(frames), 0.0f)));
    // Scratch of this call alone, so that compute() leaves the instance untouched.
    Fft fft(p.nFFT);
    std::vector<float> frame(static_cast<std::size_t>(p.nFFT), 0.0f);
    std::vector<float> power(static_cast<std::size_t>(p.nFFT / 2 + 1));
    std::vector<float> energies(static_cast<std::size_t>(p.nMels));
    const std::int64_t windowed = std::min(p.winLength, p.nFFT);
    for (std::int64_t i = 0; i < frames; ++i) {
        for (std::int64_t k = 0; k < windowed; ++k) {
            const std::int64_t at = p.hopLength * i + k;
            frame[static_cast<std::size_t>(k)] = at < n
                                                     ? samples[static_cast<std::size_t>(at)] *
                                                           hannWindow_[static_cast<std::size_t>(k)]
                                                     : 0.0f;
        }
        fft.power(frame.data(), power.data());
        applyMelFilters(power, energies.data());
        applyLogFloor(energies);
        internal::naturalLogInPlace(energies);
        for (std::int64_t j = 0; j < p.nMels; ++j) {
            result.values[0][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                energies[static_cast<std::size_t>(j)];
        }
    }
    return result;
}

}  // namespace korvane::speech
