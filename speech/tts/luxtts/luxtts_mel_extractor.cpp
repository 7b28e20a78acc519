#include "speech/tts/luxtts/luxtts_mel_extractor.h"

#include <cblas.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>

#include "speech/tts/luxtts/luxtts_constants.h"

namespace korvane::speech {

namespace C = LuxTtsConstants;

namespace {

constexpr int kMelBins = C::nFFT / 2 + 1;
constexpr int kMelPad = C::nFFT / 2;

struct MelTables {
    std::vector<float> window = LuxTtsMelExtractor::hannWindow(C::nFFT);
    std::vector<float> filterbank =
        LuxTtsMelExtractor::melFilterbank(C::nFFT, C::nMels, C::sampleRate);
};

const MelTables& melTables() {
    static const MelTables tables;
    return tables;
}

}  // namespace

struct LuxTtsMelExtractor::Transform {
    Transform() : config(kiss_fftr_alloc(C::nFFT, 0, nullptr, nullptr)) {}
    ~Transform() { kiss_fftr_free(config); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    kiss_fftr_cfg config;
    const std::vector<float>& window = melTables().window;
    const std::vector<float>& filterbank = melTables().filterbank;
    std::vector<float> frame = std::vector<float>(C::nFFT);
    std::vector<kiss_fft_cpx> spectrum = std::vector<kiss_fft_cpx>(kMelBins);
};

LuxTtsMelExtractor::LuxTtsMelExtractor() : transform_(std::make_unique<Transform>()) {}

LuxTtsMelExtractor::~LuxTtsMelExtractor() = default;

std::int64_t LuxTtsMelExtractor::frameCount(std::int64_t sampleCount) {
    return (sampleCount + C::hopLength / 2) / C::hopLength;
}

std::vector<float> LuxTtsMelExtractor::hannWindow(int length) {
    std::vector<float> window(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i) {
        window[static_cast<std::size_t>(i)] =
            0.5f *
            (1.0f - std::cos(static_cast<float>(i) * 6.283185f / static_cast<float>(length)));
    }
    return window;
}

std::vector<float> LuxTtsMelExtractor::melFilterbank(int nFFT, int nMels, int sampleRate) {
    const int bins = nFFT / 2 + 1;
    const auto toMel = [](double hz) { return 2595.0 * std::log10(1.0 + hz / 700.0); };
    const auto toHz = [](double mel) { return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0); };
    const double nyquist = sampleRate / 2.0;
    const double top = toMel(nyquist);
    std::vector<double> edges(static_cast<std::size_t>(nMels) + 2);
    for (int i = 0; i < nMels + 2; ++i)
        edges[static_cast<std::size_t>(i)] = toHz(top * i / (nMels + 1));
    std::vector<float> bank(static_cast<std::size_t>(nMels) * static_cast<std::size_t>(bins));
    for (int m = 0; m < nMels; ++m) {
        const double low = edges[static_cast<std::size_t>(m)];
        const double centre = edges[static_cast<std::size_t>(m) + 1];
        const double high = edges[static_cast<std::size_t>(m) + 2];
        for (int k = 0; k < bins; ++k) {
            const double f = nyquist * k / (nFFT / 2);
            const double weight =
                std::max(0.0, std::min((f - low) / (centre - low), (high - f) / (high - centre)));
            bank[static_cast<std::size_t>(m) * static_cast<std::size_t>(bins) +
                 static_cast<std::size_t>(k)] = static_cast<float>(weight);
        }
    }
    return bank;
}

LuxTtsMelExtractor::Features LuxTtsMelExtractor::extract(std::span<const float> x) {
    const auto n = static_cast<std::int64_t>(x.size());
    if (n == 0 || n + C::hopLength / 2 < C::hopLength || !transform_->config)
        return {};
    const std::int64_t expected = frameCount(n);
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * kMelPad));
    for (std::int64_t j = 0; j < kMelPad; ++j) {
        padded[static_cast<std::size_t>(j)] =
            x[static_cast<std::size_t>(std::min(kMelPad - j, n - 1))];
        padded[static_cast<std::size_t>(n + kMelPad + j)] =
            x[static_cast<std::size_t>(std::max<std::int64_t>(n - 2 - j, 0))];
    }
    std::copy(x.begin(), x.end(), padded.begin() + kMelPad);

    const std::int64_t computed = std::min(expected, n / C::hopLength + 1);
    // Magnitudes of every frame, then one matrix product with the filter bank for all of them.
    std::vector<float> magnitudes(static_cast<std::size_t>(computed) * kMelBins);
    Transform& t = *transform_;
    for (std::int64_t frame = 0; frame < computed; ++frame) {
        const float* source = padded.data() + frame * C::hopLength;
        for (int i = 0; i < C::nFFT; ++i)
            t.frame[static_cast<std::size_t>(i)] =
                source[i] * t.window[static_cast<std::size_t>(i)];
        kiss_fftr(t.config, t.frame.data(), t.spectrum.data());
        float* row = magnitudes.data() + frame * kMelBins;
        for (int k = 0; k < kMelBins; ++k) {
            const kiss_fft_cpx bin = t.spectrum[static_cast<std::size_t>(k)];
            row[k] = std::sqrt(bin.r * bin.r + bin.i * bin.i);
        }
    }
    std::vector<float> energies(static_cast<std::size_t>(computed) * C::nMels);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(computed), C::nMels,
                kMelBins, 1.0f, magnitudes.data(), kMelBins, t.filterbank.data(), kMelBins, 0.0f,
                energies.data(), C::nMels);
    Features features(static_cast<std::size_t>(computed));
    for (std::int64_t frame = 0; frame < computed; ++frame) {
        const float* row = energies.data() + frame * C::nMels;
        std::vector<float>& out = features[static_cast<std::size_t>(frame)];
        out.resize(C::nMels);
        for (int m = 0; m < C::nMels; ++m)
            out[static_cast<std::size_t>(m)] = std::log(std::max(row[m], C::melFloor));
    }
    while (static_cast<std::int64_t>(features.size()) < expected)
        features.push_back(features.back());
    return features;
}

}  // namespace korvane::speech
