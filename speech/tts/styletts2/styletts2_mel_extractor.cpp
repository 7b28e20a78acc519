#include "speech/tts/styletts2/styletts2_mel_extractor.h"

#include <cblas.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>

#include "speech/tts/styletts2/styletts2_constants.h"

namespace korvane::speech {

struct StyleTTS2MelExtractor::Transform {
    explicit Transform(int size) : config(kiss_fftr_alloc(size, 0, nullptr, nullptr)) {}
    ~Transform() { kiss_fftr_free(config); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    kiss_fftr_cfg config;
};

Result<std::unique_ptr<StyleTTS2MelExtractor>> StyleTTS2MelExtractor::create(
    int nFFT, int winLength, int hopLength, int nMels, int sampleRate, float mean, float std,
    float logEps) {
    // kissfft's real transform needs an even length.
    if (nFFT < 2 || nFFT % 2 != 0 || hopLength < 1 || winLength < 0 || winLength > nFFT ||
        nMels < 1 || sampleRate < 1) {
        return fail(Error{"invalid-argument", "The mel settings cannot be computed"});
    }
    std::unique_ptr<StyleTTS2MelExtractor> made(new StyleTTS2MelExtractor(
        nFFT, winLength, hopLength, nMels, sampleRate, mean, std, logEps));
    if (!made->transform_->config)
        return fail(Error{"invalid-argument", "The transform could not be set up"});
    return made;
}

std::unique_ptr<StyleTTS2MelExtractor> StyleTTS2MelExtractor::standard() {
    namespace constants = StyleTTS2Constants;
    return std::move(create(constants::nFFT, constants::winLength, constants::hopLength,
                            constants::nMels, constants::melSampleRate, constants::melMean,
                            constants::melStd, constants::logEps)
                         .value());
}

StyleTTS2MelExtractor::StyleTTS2MelExtractor(int nFFT, int winLength, int hopLength, int nMels,
                                             int sampleRate, float mean, float std, float logEps)
    : nFFT_(nFFT),
      winLength_(winLength),
      hopLength_(hopLength),
      nMels_(nMels),
      mean_(mean),
      std_(std),
      logEps_(logEps),
      nFreqBins_(nFFT / 2 + 1),
      log2N_(static_cast<int>(std::lround(std::log2(static_cast<double>(nFFT))))),
      window_(makeWindow(winLength, nFFT)),
      melFilterbankFlat_(
          makeMelFilterbank(nMels, nFFT, sampleRate, 0.0f, static_cast<float>(sampleRate) / 2.0f)),
      transform_(std::make_unique<Transform>(nFFT)) {}

StyleTTS2MelExtractor::~StyleTTS2MelExtractor() = default;

std::vector<float> StyleTTS2MelExtractor::makeWindow(int winLength, int nFFT) {
    std::vector<float> window(static_cast<std::size_t>(std::max(nFFT, 0)), 0.0f);
    const int offset = (nFFT - winLength) / 2;
    for (int i = 0; i < winLength; ++i) {
        const int at = offset + i;
        if (at < 0 || at >= nFFT)
            continue;
        window[static_cast<std::size_t>(at)] =
            0.5f *
            (1.0f - std::cos(6.2831855f * static_cast<float>(i) / static_cast<float>(winLength)));
    }
    return window;
}

std::vector<float> StyleTTS2MelExtractor::makeMelFilterbank(int nMels, int nFFT, int sampleRate,
                                                            float fMin, float fMax) {
    const int bins = nFFT / 2 + 1;
    const auto toMel = [](float f) { return 2595.0f * std::log10(1.0f + f / 700.0f); };
    const auto toHz = [](float m) { return 700.0f * (std::pow(10.0f, m / 2595.0f) - 1.0f); };
    std::vector<float> binHz(static_cast<std::size_t>(bins));
    for (int k = 0; k < bins; ++k)
        binHz[static_cast<std::size_t>(k)] =
            static_cast<float>(k) * static_cast<float>(sampleRate) / static_cast<float>(nFFT);
    const float melLow = toMel(fMin);
    const float melHigh = toMel(fMax);
    std::vector<float> points(static_cast<std::size_t>(nMels) + 2);
    for (int i = 0; i < nMels + 2; ++i) {
        points[static_cast<std::size_t>(i)] = toHz(
            melLow + (melHigh - melLow) * (static_cast<float>(i) / static_cast<float>(nMels + 1)));
    }
    std::vector<float> bank(static_cast<std::size_t>(nMels) * static_cast<std::size_t>(bins), 0.0f);
    for (int j = 0; j < nMels; ++j) {
        const float lower = points[static_cast<std::size_t>(j)];
        const float centre = points[static_cast<std::size_t>(j) + 1];
        const float upper = points[static_cast<std::size_t>(j) + 2];
        for (int k = 0; k < bins; ++k) {
            const float f = binHz[static_cast<std::size_t>(k)];
            float weight = 0;
            if (f >= lower && f <= upper) {
                if (f <= centre)
                    weight = centre - lower > 0 ? (f - lower) / (centre - lower) : 0.0f;
                else
                    weight = upper - centre > 0 ? (upper - f) / (upper - centre) : 0.0f;
            }
            bank[static_cast<std::size_t>(j) * static_cast<std::size_t>(bins) +
                 static_cast<std::size_t>(k)] = weight > 0 ? weight : 0.0f;
        }
    }
    return bank;
}

std::vector<float> StyleTTS2MelExtractor::reflectPad(std::span<const float> samples, int by) {
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t p = std::max(by, 0);
    if (p == 0)
        return {samples.begin(), samples.end()};
    if (n == 0)
        return std::vector<float>(static_cast<std::size_t>(2 * p), 0.0f);
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * p));
    for (std::int64_t k = 0; k < p; ++k)
        padded[static_cast<std::size_t>(k)] =
            samples[static_cast<std::size_t>(std::min(n - 1, p - k))];
    std::copy(samples.begin(), samples.end(), padded.begin() + p);
    for (std::int64_t k = 0; k < p; ++k) {
        const std::int64_t index = std::max<std::int64_t>(0, n - 2 - k);
        padded[static_cast<std::size_t>(p + n + k)] = samples[static_cast<std::size_t>(index)];
    }
    return padded;
}

StyleTTS2MelExtractor::Mel StyleTTS2MelExtractor::extract(std::span<const float> samples) const {
    const std::vector<float> padded = reflectPad(samples, nFFT_ / 2);
    Mel mel;
    const auto length = static_cast<std::int64_t>(padded.size());
    if (length < nFFT_)
        return mel;
    const std::int64_t frames = (length - nFFT_) / hopLength_ + 1;
    mel.frames = frames;
    const auto bins = static_cast<std::size_t>(nFreqBins_);
    // Frame-major power spectra; the filter bank product then gives band-major values at once.
    std::vector<float> power(static_cast<std::size_t>(frames) * bins);
    {
        std::lock_guard lock(scratch_);
        std::vector<float> frame(static_cast<std::size_t>(nFFT_));
        std::vector<kiss_fft_cpx> spectrum(bins);
        for (std::int64_t i = 0; i < frames; ++i) {
            const float* start = padded.data() + i * hopLength_;
            for (int k = 0; k < nFFT_; ++k)
                frame[static_cast<std::size_t>(k)] =
                    start[k] * window_[static_cast<std::size_t>(k)];
            kiss_fftr(transform_->config, frame.data(), spectrum.data());
            float* line = power.data() + static_cast<std::size_t>(i) * bins;
            for (std::size_t k = 0; k < bins; ++k)
                line[k] = spectrum[k].r * spectrum[k].r + spectrum[k].i * spectrum[k].i;
        }
    }
    mel.values.assign(static_cast<std::size_t>(nMels_) * static_cast<std::size_t>(frames), 0.0f);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, nMels_, static_cast<int>(frames),
                nFreqBins_, 1.0f, melFilterbankFlat_.data(), nFreqBins_, power.data(), nFreqBins_,
                0.0f, mel.values.data(), static_cast<int>(frames));
    for (float& value : mel.values)
        value = (std::log(logEps_ + value) - mean_) / std_;
    return mel;
}

}  // namespace korvane::speech
