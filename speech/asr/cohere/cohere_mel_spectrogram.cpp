#include "speech/asr/cohere/cohere_mel_spectrogram.h"

#include <cblas.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "speech/audio/internal/vector_log.h"

namespace korvane::speech {

namespace {

constexpr float kSlaneyLinearStep = 66.666664f;
constexpr float kSlaneyLogStep = 0.068751775f;
constexpr float kTinyWidth = 1e-10f;
constexpr std::int64_t kLargestWindow = 65536;

float cohereHertzToMel(float hertz) {
    if (hertz < 1000.0f)
        return hertz / kSlaneyLinearStep;
    return 15.0f + std::log(hertz / 1000.0f) / kSlaneyLogStep;
}

float cohereMelToHertz(float mel) {
    if (mel < 15.0f)
        return mel * kSlaneyLinearStep;
    return 1000.0f * std::exp((mel - 15.0f) * kSlaneyLogStep);
}

Unexpected<Error> invalidMelConfig(std::string message) {
    return fail("cohere-mel.invalid-config", "Invalid mel front-end configuration: " + message);
}

bool positiveFinite(float value) {
    return std::isfinite(value) && value > 0.0f;
}

}  // namespace

// kissfft's real-input set-up for one FFT size; kiss_fftr() only reads it, so one set-up serves
// every thread.
struct CohereMelSpectrogram::FftSetup {
    explicit FftSetup(std::int64_t size)
        : config(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr)) {}
    ~FftSetup() { kiss_fftr_free(config); }
    FftSetup(const FftSetup&) = delete;
    FftSetup& operator=(const FftSetup&) = delete;
    kiss_fftr_cfg config;
};

CohereMelSpectrogram::~CohereMelSpectrogram() = default;

Result<std::shared_ptr<const CohereMelSpectrogram>> CohereMelSpectrogram::create(
    const Config& config) {
    if (config.sampleRate < 1)
        return invalidMelConfig("the sample rate must be at least 1 Hz");
    if (config.hopLength < 1)
        return invalidMelConfig("the hop length must be at least 1 sample");
    if (config.winLength < 2 || config.winLength > kLargestWindow)
        return invalidMelConfig("the window must hold 2 to 65536 samples");
    if (config.nMels < 1)
        return invalidMelConfig("there must be at least one mel band");
    if (!std::isfinite(config.fMin) || !std::isfinite(config.fMax) || config.fMin < 0.0f ||
        config.fMin >= config.fMax || config.fMax > static_cast<float>(config.sampleRate) / 2.0f) {
        return invalidMelConfig("the frequencies must satisfy 0 <= fMin < fMax <= sampleRate / 2");
    }
    if (!positiveFinite(config.logZeroGuard))
        return invalidMelConfig("the logarithm guard must be a positive number");
    if (!positiveFinite(config.cmvnEpsilon))
        return invalidMelConfig("the normalisation epsilon must be a positive number");
    if (!std::isfinite(config.preemph) || !std::isfinite(config.magPower))
        return invalidMelConfig("the pre-emphasis and power must be finite");

    std::int64_t size = 1;
    while (size < config.winLength)
        size *= 2;
    auto fft = std::make_unique<FftSetup>(size);
    if (!fft->config)
        return fail("cohere-mel.fft-setup", "FFT setup failed for n=" + std::to_string(size));
    return std::shared_ptr<const CohereMelSpectrogram>(
        new CohereMelSpectrogram(config, std::move(fft)));
}

CohereMelSpectrogram::CohereMelSpectrogram(const Config& config, std::unique_ptr<FftSetup> fft)
    : config_(config), fftSetup_(std::move(fft)) {
    nFFT_ = 1;
    while (nFFT_ < config.winLength)
        nFFT_ *= 2;
    paddedWindow_.assign(static_cast<std::size_t>(nFFT_), 0.0f);
    const std::int64_t offset = (nFFT_ - config.winLength) / 2;
    for (std::int64_t i = 0; i < config.winLength; ++i) {
        const double phase = 2.0 * std::numbers::pi * static_cast<double>(i) /
                             static_cast<double>(config.winLength - 1);
        paddedWindow_[static_cast<std::size_t>(offset + i)] =
            static_cast<float>(0.5 * (1.0 - std::cos(phase)));
    }
    const auto rows =
        melFilterbank(config.sampleRate, nFFT_, config.nMels, config.fMin, config.fMax);
    melFilter_.reserve(rows.size() * static_cast<std::size_t>(nFFT_ / 2 + 1));
    for (const auto& row : rows)
        melFilter_.insert(melFilter_.end(), row.begin(), row.end());
}

std::vector<std::vector<float>> CohereMelSpectrogram::melFilterbank(std::int64_t sampleRate,
                                                                    std::int64_t nFFT,
                                                                    std::int64_t nMels, float fMin,
                                                                    float fMax) {
    const std::int64_t bins = nFFT / 2 + 1;
    std::vector<float> frequencies(static_cast<std::size_t>(bins));
    for (std::int64_t k = 0; k < bins; ++k)
        frequencies[static_cast<std::size_t>(k)] =
            static_cast<float>(sampleRate) * static_cast<float>(k) / static_cast<float>(nFFT);
    const float melLow = cohereHertzToMel(fMin);
    const float melHigh = cohereHertzToMel(fMax);
    std::vector<float> edges(static_cast<std::size_t>(nMels + 2));
    for (std::int64_t i = 0; i < nMels + 2; ++i) {
        edges[static_cast<std::size_t>(i)] = cohereMelToHertz(
            melLow + static_cast<float>(i) * (melHigh - melLow) / static_cast<float>(nMels + 1));
    }
    std::vector<std::vector<float>> filter(static_cast<std::size_t>(nMels),
                                           std::vector<float>(static_cast<std::size_t>(bins)));
    for (std::int64_t r = 0; r < nMels; ++r) {
        const float left = edges[static_cast<std::size_t>(r)];
        const float centre = edges[static_cast<std::size_t>(r + 1)];
        const float right = edges[static_cast<std::size_t>(r + 2)];
        const float rising = centre - left > kTinyWidth ? centre - left : kTinyWidth;
        const float falling = right - centre > kTinyWidth ? right - centre : kTinyWidth;
        const float norm = right - left > kTinyWidth ? 2.0f / (right - left) : 2e10f;
        auto& row = filter[static_cast<std::size_t>(r)];
        for (std::int64_t k = 0; k < bins; ++k) {
            const float f = frequencies[static_cast<std::size_t>(k)];
            float weight = 0.0f;
            if (f >= left && f <= right)
                weight = f <= centre ? (f - left) / rising : (right - f) / falling;
            row[static_cast<std::size_t>(k)] = weight * norm;
        }
    }
    return filter;
}

std::int64_t CohereMelSpectrogram::validFrameCount(std::int64_t sampleCount) const {
    return std::max<std::int64_t>(sampleCount, 0) / config_.hopLength;
}

CohereMelSpectrogram::Output CohereMelSpectrogram::compute(std::span<const float> samples) const {
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t pad = nFFT_ / 2;
    const std::int64_t bins = nFFT_ / 2 + 1;
    const std::int64_t hop = config_.hopLength;
    const std::int64_t nMels = config_.nMels;

    // Pre-emphasised samples between p zeros on each side.
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * pad), 0.0f);
    float* body = padded.data() + pad;
    if (config_.preemph != 0.0f && n >= 2) {
        body[0] = samples[0];
        for (std::int64_t i = 1; i < n; ++i)
            body[i] = samples[static_cast<std::size_t>(i)] -
                      config_.preemph * samples[static_cast<std::size_t>(i - 1)];
    } else {
        std::copy(samples.begin(), samples.end(), body);
    }

    const std::int64_t frames = (n + 2 * pad - nFFT_) / hop + 1;
    const std::int64_t valid = validFrameCount(n);

    // The spectrum frame by frame (frames × bins); the matrix product reads it transposed.
    std::vector<float> spectrum(static_cast<std::size_t>(frames * bins));
    std::vector<float> frame(static_cast<std::size_t>(nFFT_));
    std::vector<kiss_fft_cpx> transformed(static_cast<std::size_t>(bins));
    const float* window = paddedWindow_.data();
    const float power = config_.magPower;
    for (std::int64_t t = 0; t < frames; ++t) {
        const float* source = padded.data() + t * hop;
        for (std::int64_t j = 0; j < nFFT_; ++j)
            frame[static_cast<std::size_t>(j)] = source[j] * window[j];
        kiss_fftr(fftSetup_->config, frame.data(), transformed.data());
        float* row = spectrum.data() + t * bins;
        if (power == 2.0f) {
            for (std::int64_t k = 0; k < bins; ++k) {
                const kiss_fft_cpx& x = transformed[static_cast<std::size_t>(k)];
                row[k] = x.r * x.r + x.i * x.i;
            }
        } else {
            for (std::int64_t k = 0; k < bins; ++k) {
                const kiss_fft_cpx& x = transformed[static_cast<std::size_t>(k)];
                row[k] = std::pow(std::sqrt(x.r * x.r + x.i * x.i), power);
            }
        }
    }

    // mel (nMels × frames) = filter (nMels × bins) · spectrumᵀ (bins × frames).
    std::vector<float> mel(static_cast<std::size_t>(nMels * frames));
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(nMels),
                static_cast<int>(frames), static_cast<int>(bins), 1.0f, melFilter_.data(),
                static_cast<int>(bins), spectrum.data(), static_cast<int>(bins), 0.0f, mel.data(),
                static_cast<int>(frames));
    for (float& value : mel)
        value += config_.logZeroGuard;
    internal::naturalLogInPlace(mel);

    Output output;
    output.validFrames = valid;
    output.mel.resize(static_cast<std::size_t>(nMels));
    for (std::int64_t r = 0; r < nMels; ++r) {
        const float* band = mel.data() + r * frames;
        std::vector<float>& row = output.mel[static_cast<std::size_t>(r)];
        row.assign(static_cast<std::size_t>(frames), 0.0f);
        const std::int64_t kept = std::min(valid, frames);
        if (valid > 1) {
            double sum = 0.0;
            for (std::int64_t t = 0; t < kept; ++t)
                sum += band[t];
            const double mean = sum / static_cast<double>(valid);
            double squares = 0.0;
            for (std::int64_t t = 0; t < kept; ++t)
                squares += (band[t] - mean) * (band[t] - mean);
            double deviation = std::sqrt(squares / static_cast<double>(valid - 1));
            if (!std::isfinite(deviation))
                deviation = 0.0;
            const auto scale = static_cast<float>(1.0 / (config_.cmvnEpsilon + deviation));
            const auto centre = static_cast<float>(mean);
            for (std::int64_t t = 0; t < kept; ++t)
                row[static_cast<std::size_t>(t)] = (band[t] - centre) * scale;
        } else {
            std::copy(band, band + kept, row.begin());
        }
    }
    return output;
}

std::pair<std::vector<std::vector<float>>, std::int64_t> CohereMelSpectrogram::padOrTruncate(
    std::vector<std::vector<float>> rows, std::int64_t validFrames, std::int64_t targetFrames) {
    if (rows.empty())
        return {std::move(rows), 0};
    const std::int64_t kept = std::min(targetFrames, validFrames);
    const auto current = static_cast<std::int64_t>(rows.front().size());
    if (current == targetFrames)
        return {std::move(rows), kept};
    if (targetFrames < current) {
        for (auto& row : rows)
            row.resize(std::min(row.size(), static_cast<std::size_t>(targetFrames)));
    } else {
        const auto extra = static_cast<std::size_t>(targetFrames - current);
        for (auto& row : rows)
            row.insert(row.end(), extra, 0.0f);
    }
    return {std::move(rows), kept};
}

}  // namespace korvane::speech
