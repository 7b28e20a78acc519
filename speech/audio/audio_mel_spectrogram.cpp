#include "speech/audio/audio_mel_spectrogram.h"

#include <kiss_fft.h>

#include <algorithm>
#include <cmath>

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

struct AudioMelSpectrogram::Fft {
    explicit Fft(std::int64_t length)
        : config(kiss_fft_alloc(static_cast<int>(length), 0, nullptr, nullptr)),
          input(static_cast<std::size_t>(length)),
          output(static_cast<std::size_t>(length)) {}
    ~Fft() { kiss_fft_free(config); }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    kiss_fft_cfg config;
    std::vector<kiss_fft_cpx> input;
    std::vector<kiss_fft_cpx> output;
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
    const std::size_t bins = powerSpec_.size();
    melFilterbankFlat_.reserve(melFilterbank_.size() * bins);
    for (const auto& row : melFilterbank_) {
        melFilterbankFlat_.insert(melFilterbankFlat_.end(), row.begin(), row.end());
        std::int64_t first = 0;
        std::int64_t last = static_cast<std::int64_t>(row.size());
        while (first < last && row[static_cast<std::size_t>(first)] == 0.0f)
            ++first;
        while (last > first && row[static_cast<std::size_t>(last - 1)] == 0.0f)
            --last;
        bandRanges_.emplace_back(first, last);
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
    for (std::size_t i = 0; i < frame_.size(); ++i)
        fft_->input[i] = {frame_[i], 0.0f};
    kiss_fft(fft_->config, fft_->input.data(), fft_->output.data());
    for (std::size_t b = 0; b < powerSpec_.size(); ++b) {
        const float re = fft_->output[b].r * fft_->output[b].r;
        const float im = fft_->output[b].i * fft_->output[b].i;
        powerSpec_[b] = re + im;
    }
}

void AudioMelSpectrogram::applyMelFilters(std::span<const float> power, float* energies) const {
    const std::size_t bins = power.size();
    const std::size_t rowLength = static_cast<std::size_t>(parameters_.nFFT / 2 + 1);
    for (std::size_t band = 0; band < bandRanges_.size(); ++band) {
        const float* row = melFilterbankFlat_.data() + band * rowLength;
        const auto [first, last] = bandRanges_[band];
        const std::size_t end = std::min(static_cast<std::size_t>(last), bins);
        float sum = 0.0f;
        for (std::size_t j = static_cast<std::size_t>(first); j < end; ++j)
            sum += row[j] * power[j];
        energies[band] = sum;
    }
}

float AudioMelSpectrogram::logOf(float energy) const {
    if (parameters_.logFloorMode == LogFloorMode::additive) {
        return std::log(energy + parameters_.logFloor);
    }
    return std::log(std::max(energy, parameters_.logFloor));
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

MelFeatures AudioMelSpectrogram::computeFrames(std::span<const float> samples, float previousSample,
                                               PaddingMode padding,
                                               std::optional<std::int64_t> expectedFrameCount,
                                               bool melMajor) {
    const auto& p = parameters_;
    const auto n = static_cast<std::int64_t>(samples.size());
    std::int64_t frames = padding == PaddingMode::prePadded
                              ? std::max<std::int64_t>(0, (n - p.nFFT) / p.hopLength + 1)
                              : (n + 2 * (p.nFFT / 2) - p.winLength) / p.hopLength + 1;
    if (expectedFrameCount)
        frames = *expectedFrameCount;
    if (frames <= 0 || n == 0) {
        return {std::vector<float>(static_cast<std::size_t>(p.nMels), 0.0f), 0, 1};
    }
    const std::int64_t columns = (frames + p.padTo - 1) / p.padTo * p.padTo;

    const std::int64_t left = padding == PaddingMode::center ? p.nFFT / 2 : 0;
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * left), 0.0f);
    float* y = padded.data() + left;
    if (p.preemph != 0.0f || melMajor) {
        const float negative = -p.preemph;
        y[0] = samples[0] - previousSample * p.preemph;
        for (std::int64_t k = 1; k < n; ++k) {
            y[k] = samples[static_cast<std::size_t>(k - 1)] * negative +
                   samples[static_cast<std::size_t>(k)];
        }
    } else {
        std::copy(samples.begin(), samples.end(), y);
    }

    MelFeatures result{std::vector<float>(static_cast<std::size_t>(p.nMels * columns), 0.0f),
                       frames, columns};
    const auto paddedLength = static_cast<std::int64_t>(padded.size());
    const std::int64_t offset = (p.nFFT - p.winLength) / 2;
    for (std::int64_t i = 0; i < frames; ++i) {
        std::fill(frame_.begin(), frame_.end(), 0.0f);
        const std::int64_t start = offset + p.hopLength * i;
        const std::int64_t count = std::min(paddedLength - start, p.winLength);
        for (std::int64_t k = 0; k < count; ++k) {
            frame_[static_cast<std::size_t>(offset + k)] =
                padded[static_cast<std::size_t>(start + k)] *
                hannWindow_[static_cast<std::size_t>(k)];
        }
        computePowerSpectrum();
        applyMelFilters(powerSpec_, melEnergies_.data());
        for (std::int64_t j = 0; j < p.nMels; ++j) {
            const std::int64_t index = melMajor ? j * columns + i : i * p.nMels + j;
            result.values[static_cast<std::size_t>(index)] =
                logOf(melEnergies_[static_cast<std::size_t>(j)]);
        }
    }
    return result;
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
    const auto length = static_cast<std::size_t>(p.nFFT);
    std::vector<float> energies(static_cast<std::size_t>(p.nMels));
    for (std::int64_t i = 0; i < frames; ++i) {
        std::vector<kiss_fft_cpx> input(length, kiss_fft_cpx{0.0f, 0.0f});
        std::vector<kiss_fft_cpx> output(length);
        for (std::int64_t k = 0; k < p.winLength && k < p.nFFT; ++k) {
            const std::int64_t at = p.hopLength * i + k;
            if (at < n) {
                input[static_cast<std::size_t>(k)].r = samples[static_cast<std::size_t>(at)] *
                                                       hannWindow_[static_cast<std::size_t>(k)];
            }
        }
        kiss_fft(fft_->config, input.data(), output.data());
        std::vector<float> power(length / 2 + 1);
        for (std::size_t b = 0; b < power.size(); ++b) {
            const float re = output[b].r * output[b].r;
            const float im = output[b].i * output[b].i;
            power[b] = re + im;
        }
        applyMelFilters(power, energies.data());
        for (std::int64_t j = 0; j < p.nMels; ++j) {
            result.values[0][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                logOf(energies[static_cast<std::size_t>(j)]);
        }
    }
    return result;
}

}  // namespace korvane::speech
