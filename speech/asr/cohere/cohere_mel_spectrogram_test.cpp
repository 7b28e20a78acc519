// The Cohere log-mel front end: a checked configuration (an error, never an abort or NaN), the
// FFT size and centred window, frame and valid-frame counts, features against a double-precision
// DFT computed here, flat bands, and bringing features to a fixed length.

#include "speech/asr/cohere/cohere_mel_spectrogram.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

#include "speech/asr/cohere/cohere_asr_config.h"

namespace korvane::speech {
namespace {

using Config = CohereMelSpectrogram::Config;

Config engineConfig() {
    return CohereAsrConfig::MelSpec::config();
}

std::shared_ptr<const CohereMelSpectrogram> frontEnd(const Config& config = engineConfig()) {
    auto made = CohereMelSpectrogram::create(config);
    EXPECT_TRUE(made) << made.error().message;
    return made ? *made : nullptr;
}

TEST(CohereMelSpectrogramTest, RefusesConfigurationsThatCannotWork) {
    const std::pair<const char*, void (*)(Config&)> cases[] = {
        {"hop 0", [](Config& c) { c.hopLength = 0; }},
        {"window 1", [](Config& c) { c.winLength = 1; }},
        {"window 0", [](Config& c) { c.winLength = 0; }},
        {"window huge", [](Config& c) { c.winLength = 1 << 30; }},
        {"no bands", [](Config& c) { c.nMels = 0; }},
        {"rate 0", [](Config& c) { c.sampleRate = 0; }},
        {"epsilon 0", [](Config& c) { c.cmvnEpsilon = 0.0f; }},
        {"epsilon negative", [](Config& c) { c.cmvnEpsilon = -1.0f; }},
        {"guard 0", [](Config& c) { c.logZeroGuard = 0.0f; }},
        {"guard NaN", [](Config& c) { c.logZeroGuard = std::nanf(""); }},
        {"fMax past Nyquist", [](Config& c) { c.fMax = 9000.0f; }},
        {"fMin above fMax", [](Config& c) { c.fMin = 8000.0f; }},
        {"power infinite", [](Config& c) { c.magPower = INFINITY; }},
    };
    for (const auto& [name, change] : cases) {
        Config config = engineConfig();
        change(config);
        auto made = CohereMelSpectrogram::create(config);
        ASSERT_FALSE(made) << name;
        EXPECT_EQ(made.error().code, "cohere-mel.invalid-config") << name;
    }
}

TEST(CohereMelSpectrogramTest, FftSizeAndWindowPlacement) {
    const std::pair<std::int64_t, std::int64_t> sizes[] = {
        {2, 2}, {3, 4}, {400, 512}, {512, 512}, {513, 1024}};
    for (const auto& [window, fft] : sizes) {
        Config config = engineConfig();
        config.winLength = window;
        EXPECT_EQ(frontEnd(config)->nFFT(), fft) << window;
    }
    EXPECT_EQ(frontEnd()->nFFT(), CohereAsrConfig::MelSpec::nFFT);
    // A 400-sample symmetric Hann window at offsets 56 to 455 of 512: 0 at both of its ends.
    const auto mel = frontEnd();
    const auto& padded = mel->paddedWindow();
    ASSERT_EQ(padded.size(), 512u);
    for (std::size_t i = 0; i < 512; ++i) {
        if (i <= 56 || i >= 455) {
            EXPECT_EQ(padded[i], 0.0f) << i;
        } else {
            EXPECT_GT(padded[i], 0.0f) << i;
        }
    }
    EXPECT_NEAR(padded[56 + 199], 0.5 * (1 - std::cos(2 * std::numbers::pi * 199 / 399)), 1e-7);
    EXPECT_EQ(padded[56 + 199], padded[56 + 200]);
}

TEST(CohereMelSpectrogramTest, FrameAndValidFrameCounts) {
    const auto mel = frontEnd();
    struct Case {
        std::int64_t samples;
        std::int64_t frames;
        std::int64_t valid;
    };
    const Case cases[] = {
        {560000, 3501, 3500}, {159, 1, 0}, {0, 1, 0}, {160, 2, 1}, {1600, 11, 10}};
    for (const Case& c : cases) {
        std::vector<float> audio(static_cast<std::size_t>(c.samples));
        for (std::size_t i = 0; i < audio.size(); ++i)
            audio[i] = std::sin(0.05f * static_cast<float>(i));
        const auto out = mel->compute(audio);
        ASSERT_EQ(out.mel.size(), 128u);
        EXPECT_EQ(std::ssize(out.mel[0]), c.frames) << c.samples;
        EXPECT_EQ(out.validFrames, c.valid) << c.samples;
        EXPECT_EQ(mel->validFrameCount(c.samples), c.valid);
        for (const auto& band : out.mel) {
            for (std::int64_t t = 0; t < c.frames; ++t) {
                const float value = band[static_cast<std::size_t>(t)];
                ASSERT_TRUE(std::isfinite(value));
                // Past the valid frames every value is 0; with one valid frame the logarithm
                // stays unnormalised (so it is below 0 for this quiet band or not 0 at all).
                if (t >= c.valid) {
                    ASSERT_EQ(value, 0.0f) << c.samples << " frame " << t;
                }
            }
        }
        if (c.valid == 1) {
            EXPECT_NE(out.mel[5][0], 0.0f);
        }
    }
    EXPECT_EQ(mel->validFrameCount(-5), 0);
}

// The whole computation in double precision, with a plain DFT and a filterbank derived here.
std::vector<std::vector<double>> referenceFeatures(const Config& c, const std::vector<float>& x) {
    const std::int64_t n = std::ssize(x);
    std::int64_t fft = 1;
    while (fft < c.winLength)
        fft *= 2;
    const std::int64_t bins = fft / 2 + 1;
    std::vector<double> window(static_cast<std::size_t>(fft), 0.0);
    for (std::int64_t i = 0; i < c.winLength; ++i)
        window[static_cast<std::size_t>((fft - c.winLength) / 2 + i)] =
            0.5 * (1 - std::cos(2 * std::numbers::pi * double(i) / double(c.winLength - 1)));
    auto toMel = [](double f) {
        return f < 1000 ? f * 3 / 200 : 15 + std::log(f / 1000) * 27 / std::log(6.4);
    };
    auto toHz = [](double m) {
        return m < 15 ? m * 200 / 3 : 1000 * std::exp((m - 15) * std::log(6.4) / 27);
    };
    std::vector<double> edges;
    for (std::int64_t i = 0; i < c.nMels + 2; ++i)
        edges.push_back(toHz(toMel(c.fMin) +
                             double(i) * (toMel(c.fMax) - toMel(c.fMin)) / double(c.nMels + 1)));
    std::vector<double> y(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        y[i] = c.preemph != 0 && i > 0 ? double(x[i]) - double(c.preemph) * double(x[i - 1]) : x[i];
    const std::int64_t pad = fft / 2;
    const std::int64_t frames = n / c.hopLength + 1;
    std::vector<std::vector<double>> mel(static_cast<std::size_t>(c.nMels),
                                         std::vector<double>(static_cast<std::size_t>(frames)));
    for (std::int64_t t = 0; t < frames; ++t) {
        std::vector<double> spectrum(static_cast<std::size_t>(bins));
        for (std::int64_t k = 0; k < bins; ++k) {
            double re = 0, im = 0;
            for (std::int64_t j = 0; j < fft; ++j) {
                const std::int64_t at = t * c.hopLength + j - pad;
                const double v = at >= 0 && at < n ? y[at] * window[j] : 0.0;
                re += v * std::cos(2 * std::numbers::pi * double(j * k) / double(fft));
                im -= v * std::sin(2 * std::numbers::pi * double(j * k) / double(fft));
            }
            spectrum[k] = std::pow(std::hypot(re, im), c.magPower);
        }
        for (std::int64_t r = 0; r < c.nMels; ++r) {
            const double left = edges[r], centre = edges[r + 1], right = edges[r + 2];
            double sum = 0;
            for (std::int64_t k = 0; k < bins; ++k) {
                const double f = double(c.sampleRate) * double(k) / double(fft);
                double w = 0;
                if (f >= left && f <= right)
                    w = f <= centre ? (f - left) / (centre - left) : (right - f) / (right - centre);
                sum += w * 2 / (right - left) * spectrum[k];
            }
            mel[r][t] = std::log(double(c.logZeroGuard) + sum);
        }
    }
    const std::int64_t valid = n / c.hopLength;
    for (auto& band : mel) {
        double mean = 0;
        for (std::int64_t t = 0; t < valid; ++t)
            mean += band[t];
        mean /= double(valid);
        double squares = 0;
        for (std::int64_t t = 0; t < valid; ++t)
            squares += (band[t] - mean) * (band[t] - mean);
        const double divisor = double(c.cmvnEpsilon) + std::sqrt(squares / double(valid - 1));
        for (std::int64_t t = 0; t < frames; ++t)
            band[t] = t < valid ? (band[t] - mean) / divisor : 0.0;
    }
    return mel;
}

TEST(CohereMelSpectrogramTest, FeaturesMatchADoublePrecisionDft) {
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.05f);
    std::vector<float> audio(4000);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] =
            0.4f * std::sin(0.07f * float(i)) + 0.2f * std::sin(0.9f * float(i)) + noise(random);
    struct Case {
        const char* name;
        float preemph;
        float power;
        std::int64_t window;
    };
    const Case cases[] = {{"engine", 0.97f, 2.0f, 400},
                          {"no pre-emphasis", 0.0f, 2.0f, 400},
                          {"magnitude", 0.97f, 1.0f, 400},
                          {"full window", 0.97f, 2.0f, 512}};
    for (const Case& c : cases) {
        Config config = engineConfig();
        config.preemph = c.preemph;
        config.magPower = c.power;
        config.winLength = c.window;
        const auto out = frontEnd(config)->compute(audio);
        const auto expected = referenceFeatures(config, audio);
        double worst = 0;
        for (std::size_t r = 0; r < expected.size(); ++r) {
            ASSERT_EQ(out.mel[r].size(), expected[r].size());
            for (std::size_t t = 0; t < expected[r].size(); ++t)
                worst = std::max(worst, std::abs(double(out.mel[r][t]) - expected[r][t]));
        }
        EXPECT_LT(worst, 2e-3) << c.name;
    }
}

TEST(CohereMelSpectrogramTest, OneFrontEndServesSeveralThreadsAtOnce) {
    const auto mel = frontEnd();
    // 403 samples past whole blocks leave frames for kissfft at the end of the last block.
    std::vector<float> audio(16000 * 3 + 403);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = std::sin(0.013f * float(i)) + 0.3f * std::sin(0.51f * float(i));
    const auto expected = mel->compute(audio).mel;
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int call = 0; call < 5; ++call) {
                if (mel->compute(audio).mel != expected)
                    ++mismatches;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(CohereMelSpectrogramTest, FlatBandsBecomeZero) {
    const auto out = frontEnd()->compute(std::vector<float>(1600, 0.0f));
    for (const auto& band : out.mel) {
        for (const float value : band)
            ASSERT_EQ(value, 0.0f);
    }
}

TEST(CohereMelSpectrogramTest, PadOrTruncateBringsRowsToTheTarget) {
    struct Case {
        std::size_t length;
        std::int64_t valid;
        std::int64_t expectedValid;
    };
    const Case cases[] = {
        {3501, 3500, 3500}, {2000, 2000, 2000}, {3500, 3500, 3500}, {4000, 4000, 3500}};
    for (const Case& c : cases) {
        std::vector<std::vector<float>> rows(3, std::vector<float>(c.length, 1.0f));
        auto [result, valid] = CohereMelSpectrogram::padOrTruncate(rows, c.valid, 3500);
        EXPECT_EQ(valid, c.expectedValid);
        for (const auto& row : result) {
            ASSERT_EQ(row.size(), 3500u);
            const std::size_t ones = std::min<std::size_t>(c.length, 3500);
            EXPECT_EQ(std::count(row.begin(), row.end(), 1.0f), static_cast<long>(ones));
        }
    }
    auto [none, count] = CohereMelSpectrogram::padOrTruncate({}, 7, 3500);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace korvane::speech
