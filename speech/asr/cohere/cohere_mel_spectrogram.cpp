#include "speech/asr/cohere/cohere_mel_spectrogram.h"

#include <cblas.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "speech/audio/internal/batched_real_fft.h"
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

// kissfft's real-input set-up for one FFT size. kiss_fftr() works in the set-up's own scratch
// buffer, so each compute() call makes its own.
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
    if (!FftSetup(size).config)
        return fail("cohere-mel.fft-setup", "FFT setup failed for n=" + std::to_string(size));
    return std::shared_ptr<const CohereMelSpectrogram>(new CohereMelSpectrogram(config));
}

CohereMelSpectrogram::CohereMelSpectrogram(const Config& config) : config_(config) {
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
    constexpr std::int64_t kBandsPerGroup = 16;
    for (std::int64_t first = 0; first < config.nMels; first += kBandsPerGroup) {
        BandGroup group{first, std::min(config.nMels, first + kBandsPerGroup), 0, 0};
        std::int64_t low = std::ssize(rows[0]);
        std::int64_t high = 0;
        for (std::int64_t r = group.firstBand; r < group.endBand; ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            for (std::int64_t k = 0; k < std::ssize(row); ++k) {
                if (row[static_cast<std::size_t>(k)] != 0.0f) {
                    low = std::min(low, k);
                    high = std::max(high, k + 1);
                }
            }
        }
        group.firstBin = std::min(low, high);
        group.endBin = high;
        bandGroups_.push_back(group);
    }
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

    // y_i = x_i - preemph × x_(i-1) (y_0 = x_0), read as zeros outside the samples: the p zeros
    // of padding on each side. Frames are filled from the samples directly, without a padded
    // copy of the whole signal.
    const float* x = samples.data();
    const float emphasis = n >= 2 ? config_.preemph : 0.0f;
    const auto emphasised = [x, n, emphasis](std::int64_t i) {
        if (i < 0 || i >= n)
            return 0.0f;
        return i == 0 || emphasis == 0.0f ? x[i] : x[i] - emphasis * x[i - 1];
    };

    const std::int64_t frames = (n + 2 * pad - nFFT_) / hop + 1;
    const std::int64_t valid = validFrameCount(n);

    Output output;
    output.validFrames = valid;
    output.mel.assign(static_cast<std::size_t>(nMels),
                      std::vector<float>(static_cast<std::size_t>(frames), 0.0f));

    // Frames go in blocks that stay in cache: the spectra of a block (frame by frame), their mel
    // product and logarithms, then the block's columns of the output rows. Whole batches of
    // frames take the project's batched real transform; the last few frames kissfft's.
    constexpr std::int64_t kBlock = 64;
    constexpr auto kBatch = static_cast<std::int64_t>(internal::BatchedRealFft::kBatch);
    std::unique_ptr<internal::BatchedRealFft> batched;
    if (internal::BatchedRealFft::supports(static_cast<std::size_t>(nFFT_)))
        batched = std::make_unique<internal::BatchedRealFft>(static_cast<std::size_t>(nFFT_));
    std::vector<float> spectrum(static_cast<std::size_t>(kBlock * bins));
    std::vector<float> batchFrames(static_cast<std::size_t>(kBatch * nFFT_));
    std::vector<float> batchPower(static_cast<std::size_t>(kBatch * bins));
    std::vector<kiss_fft_cpx> transformed(static_cast<std::size_t>(bins));
    const FftSetup fft(nFFT_);
    std::vector<float> melBlock(static_cast<std::size_t>(nMels * kBlock));
    const float* window = paddedWindow_.data();
    const float power = config_.magPower;
    const auto windowed = [&](std::int64_t t, float* into) {
        const std::int64_t start = t * hop - pad;
        if (start >= 1 && start + nFFT_ <= n) {
            const float* source = x + start;
            for (std::int64_t j = 0; j < nFFT_; ++j)
                into[j] = (source[j] - emphasis * source[j - 1]) * window[j];
        } else {
            for (std::int64_t j = 0; j < nFFT_; ++j)
                into[j] = emphasised(start + j) * window[j];
        }
    };
    for (std::int64_t first = 0; first < frames; first += kBlock) {
        const std::int64_t count = std::min(kBlock, frames - first);
        std::int64_t t = 0;
        for (; batched && t + kBatch <= count; t += kBatch) {
            for (std::int64_t f = 0; f < kBatch; ++f)
                windowed(first + t + f, batchFrames.data() + f * nFFT_);
            batched->power(batchFrames.data(), batchPower.data());
            for (std::int64_t f = 0; f < kBatch; ++f) {
                float* row = spectrum.data() + (t + f) * bins;
                for (std::int64_t k = 0; k < bins; ++k)
                    row[k] = batchPower[static_cast<std::size_t>(k * kBatch + f)];
            }
        }
        for (; t < count; ++t) {
            windowed(first + t, batchFrames.data());
            kiss_fftr(fft.config, batchFrames.data(), transformed.data());
            float* row = spectrum.data() + t * bins;
            for (std::int64_t k = 0; k < bins; ++k) {
                const kiss_fft_cpx& x = transformed[static_cast<std::size_t>(k)];
                row[k] = x.r * x.r + x.i * x.i;
            }
        }
        // |X|^p from |X|²; the power spectrum itself needs nothing more.
        if (power != 2.0f) {
            const float half = power / 2.0f;
            for (std::int64_t i = 0; i < count * bins; ++i)
                spectrum[static_cast<std::size_t>(i)] =
                    std::pow(spectrum[static_cast<std::size_t>(i)], half);
        }
        // melBlock (nMels × count) = filter (nMels × bins) · spectrumᵀ (bins × count), group by
        // group over the bins where the group has weights.
        for (const BandGroup& group : bandGroups_) {
            float* into = melBlock.data() + group.firstBand * count;
            const std::int64_t bands = group.endBand - group.firstBand;
            if (group.endBin <= group.firstBin) {
                std::fill_n(into, bands * count, 0.0f);
                continue;
            }
            cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(bands),
                        static_cast<int>(count), static_cast<int>(group.endBin - group.firstBin),
                        1.0f, melFilter_.data() + group.firstBand * bins + group.firstBin,
                        static_cast<int>(bins), spectrum.data() + group.firstBin,
                        static_cast<int>(bins), 0.0f, into, static_cast<int>(count));
        }
        const std::span<float> block(melBlock.data(), static_cast<std::size_t>(nMels * count));
        for (float& value : block)
            value += config_.logZeroGuard;
        internal::naturalLogInPlace(block);
        for (std::int64_t r = 0; r < nMels; ++r)
            std::copy_n(melBlock.data() + r * count, count,
                        output.mel[static_cast<std::size_t>(r)].data() + first);
    }

    const std::int64_t kept = std::min(valid, frames);
    for (auto& row : output.mel) {
        if (valid > 1) {
            double sum = 0.0;
            for (std::int64_t t = 0; t < kept; ++t)
                sum += row[static_cast<std::size_t>(t)];
            const double mean = sum / static_cast<double>(valid);
            double squares = 0.0;
            for (std::int64_t t = 0; t < kept; ++t) {
                const double d = row[static_cast<std::size_t>(t)] - mean;
                squares += d * d;
            }
            double deviation = std::sqrt(squares / static_cast<double>(valid - 1));
            if (!std::isfinite(deviation))
                deviation = 0.0;
            const auto scale = static_cast<float>(1.0 / (config_.cmvnEpsilon + deviation));
            const auto centre = static_cast<float>(mean);
            for (std::int64_t t = 0; t < kept; ++t)
                row[static_cast<std::size_t>(t)] =
                    (row[static_cast<std::size_t>(t)] - centre) * scale;
        }
        std::fill(row.begin() + kept, row.end(), 0.0f);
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
