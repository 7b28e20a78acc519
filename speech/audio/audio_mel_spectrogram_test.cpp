#include "speech/audio/audio_mel_spectrogram.h"

#include <gtest/gtest.h>
#include <kiss_fft.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "speech/audio/internal/batched_real_fft.h"
#include "speech/audio/testing/audio_test_fixtures.h"

namespace korvane::speech {
namespace {

using Padding = AudioMelSpectrogram::PaddingMode;
using testing::sine;

constexpr float kLogOfFloor = -16.635532f;  // ln(2^-24)

TEST(AudioMelSpectrogramTest, FrameAndColumnCounts) {
    struct Case {
        std::size_t samples;
        Padding padding;
        std::int64_t padTo;
        std::optional<std::int64_t> expected;
        std::int64_t frames;
        std::int64_t columns;
    } cases[] = {
        {16000, Padding::center, 1, std::nullopt, 101, 101},
        {16000, Padding::center, 16, std::nullopt, 101, 112},
        {16000, Padding::prePadded, 1, std::nullopt, 97, 97},
        {300, Padding::prePadded, 1, std::nullopt, 0, 1},
        {400, Padding::prePadded, 1, std::nullopt, 1, 1},
        {0, Padding::center, 1, 5, 0, 1},
        {1600, Padding::center, 1, 20, 20, 20},
    };
    for (const auto& c : cases) {
        AudioMelSpectrogram mel({.padTo = c.padTo});
        const std::vector<float> samples(c.samples, 0.1f);
        const auto result = mel.computeFlat(samples, 0.0f, c.padding, c.expected);
        EXPECT_EQ(result.frames, c.frames) << c.samples;
        EXPECT_EQ(result.columns, c.columns) << c.samples;
        EXPECT_EQ(result.values.size(), static_cast<std::size_t>(128 * c.columns)) << c.samples;
        if (c.frames == 0) {
            EXPECT_TRUE(std::all_of(result.values.begin(), result.values.end(),
                                    [](float v) { return v == 0.0f; }));
        }
    }
}

TEST(AudioMelSpectrogramTest, PaddedColumnsHoldZerosNotTheFloor) {
    AudioMelSpectrogram mel({.padTo = 16});
    const std::vector<float> silence(16000, 0.0f);
    const auto frameMajor = mel.computeFlat(silence);
    const auto melMajor = mel.computeFlatMelMajor(silence);
    for (std::int64_t i = 0; i < 112; ++i) {
        for (std::int64_t j = 0; j < 128; ++j) {
            const float expected = i < 101 ? kLogOfFloor : 0.0f;
            ASSERT_FLOAT_EQ(frameMajor.values[static_cast<std::size_t>(i * 128 + j)], expected);
            ASSERT_FLOAT_EQ(melMajor.values[static_cast<std::size_t>(j * 112 + i)], expected);
        }
    }
}

TEST(AudioMelSpectrogramTest, SilenceGivesTheLogOfTheFloorInBothModes) {
    for (auto mode : {AudioMelSpectrogram::LogFloorMode::additive,
                      AudioMelSpectrogram::LogFloorMode::clamped}) {
        AudioMelSpectrogram mel({.logFloorMode = mode});
        const auto result = mel.computeFlat(std::vector<float>(3200, 0.0f));
        for (float value : result.values)
            ASSERT_FLOAT_EQ(value, kLogOfFloor);
    }
}

TEST(AudioMelSpectrogramTest, NestedFormHasOneMoreFrameThanPrePadded) {
    AudioMelSpectrogram mel;
    const auto tone = sine(1000.0, 16000.0, 16000);
    const auto nested = mel.compute(tone);
    EXPECT_EQ(nested.frames, 98);
    ASSERT_EQ(nested.values.size(), 1u);
    ASSERT_EQ(nested.values[0].size(), 128u);
    EXPECT_EQ(nested.values[0][0].size(), 98u);
    // (399 - 400) / 160 truncates to 0: still one frame; (200 - 400) / 160 is -1: none.
    EXPECT_EQ(mel.compute(std::vector<float>(399, 0.1f)).frames, 1);
    EXPECT_EQ(mel.compute(std::vector<float>(200, 0.1f)).frames, 0);
}

TEST(AudioMelSpectrogramTest, HannWindows) {
    const auto periodic = AudioMelSpectrogram::hannWindow(4, true);
    const auto symmetric = AudioMelSpectrogram::hannWindow(4, false);
    const float periodicExpected[] = {0.0f, 0.5f, 1.0f, 0.5f};
    const float symmetricExpected[] = {0.0f, 0.75f, 0.75f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(periodic[static_cast<std::size_t>(i)], periodicExpected[i], 1e-6f);
        EXPECT_NEAR(symmetric[static_cast<std::size_t>(i)], symmetricExpected[i], 1e-6f);
    }
    EXPECT_TRUE(AudioMelSpectrogram::hannWindow(0, false).empty());
}

// Slaney area normalisation: each triangle, sampled at the bin spacing, has an area of about one
// (wide bands); weights never exceed the band's peak 2 / (upper - lower).
TEST(AudioMelSpectrogramTest, FilterBankTrianglesHaveUnitArea) {
    const auto bank = AudioMelSpectrogram::melFilterBank(512, 40, 16000, 0.0f, 8000.0f);
    ASSERT_EQ(bank.size(), 40u);
    const double binWidth = 16000.0 / 512.0;
    for (std::size_t band = 10; band < 39; ++band) {
        ASSERT_EQ(bank[band].size(), 257u);
        double area = 0.0;
        for (float weight : bank[band]) {
            ASSERT_GE(weight, 0.0f);
            area += weight * binWidth;
        }
        EXPECT_NEAR(area, 1.0, 0.08) << band;
    }
}

TEST(AudioMelSpectrogramTest, BinAtTheCentreGetsTheFullWeight) {
    // With 8000 Hz, nFFT 8 and one band, the points are 0, the mel midpoint and 4000 Hz; a bin
    // lands on the edges (weight 0) and the peak is 2 / 4000 at the centre's nearest bins.
    const auto bank = AudioMelSpectrogram::melFilterBank(8, 1, 8000, 0.0f, 4000.0f);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].front(), 0.0f);
    EXPECT_EQ(bank[0].back(), 0.0f);
    const float peak = *std::max_element(bank[0].begin(), bank[0].end());
    EXPECT_LE(peak, 2.0f / 4000.0f);
    EXPECT_GT(peak, 0.0f);
}

// Straightforward reference: the same front end with a direct O(n^2) DFT in double precision.
std::vector<double> referenceFrame(const std::vector<float>& samples, std::int64_t frame,
                                   const AudioMelSpectrogram& mel, double previousSample = 0.0) {
    const auto& p = mel.parameters();
    const auto n = static_cast<std::int64_t>(samples.size());
    const std::int64_t pad = p.nFFT / 2;
    std::vector<double> padded(static_cast<std::size_t>(n + 2 * pad), 0.0);
    for (std::int64_t k = 0; k < n; ++k) {
        const double previous = k == 0 ? previousSample : samples[static_cast<std::size_t>(k - 1)];
        padded[static_cast<std::size_t>(pad + k)] =
            samples[static_cast<std::size_t>(k)] - p.preemph * previous;
    }
    const auto window = AudioMelSpectrogram::hannWindow(p.winLength, p.windowPeriodic);
    const std::int64_t offset = (p.nFFT - p.winLength) / 2;
    std::vector<double> buffer(static_cast<std::size_t>(p.nFFT), 0.0);
    for (std::int64_t k = 0; k < p.winLength; ++k) {
        const std::int64_t at = offset + p.hopLength * frame + k;
        if (at < static_cast<std::int64_t>(padded.size())) {
            buffer[static_cast<std::size_t>(offset + k)] =
                padded[static_cast<std::size_t>(at)] * window[static_cast<std::size_t>(k)];
        }
    }
    std::vector<double> power(static_cast<std::size_t>(p.nFFT / 2 + 1));
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        std::complex<double> sum = 0.0;
        for (std::size_t t = 0; t < buffer.size(); ++t) {
            sum +=
                buffer[t] * std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(bin * t) /
                                                static_cast<double>(p.nFFT));
        }
        power[bin] = std::norm(sum);
    }
    std::vector<double> features;
    for (const auto& row : mel.melFilterbank()) {
        double energy = 0.0;
        for (std::size_t bin = 0; bin < power.size(); ++bin)
            energy += row[bin] * power[bin];
        features.push_back(std::log(energy + p.logFloor));
    }
    return features;
}

// Speech-like input: a low tone, a tone at 2500 Hz and a little noise, so every band has energy.
std::vector<float> twoTonesOverNoise(double lowTone, std::size_t count, float noiseLevel,
                                     unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, noiseLevel);
    auto samples = sine(lowTone, 16000.0, count, 0.3f);
    const auto second = sine(2500.0, 16000.0, count, 0.1f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += second[i] + noise(random);
    return samples;
}

TEST(AudioMelSpectrogramTest, MatchesDirectDftReference) {
    AudioMelSpectrogram mel({.nMels = 80});
    const auto samples = twoTonesOverNoise(440.0, 8000, 0.01f, 7);

    const auto flat = mel.computeFlat(samples);
    ASSERT_EQ(flat.frames, 51);
    for (std::int64_t frame : {0, 1, 25, 50}) {
        const auto expected = referenceFrame(samples, frame, mel);
        for (std::size_t band = 0; band < expected.size(); ++band) {
            ASSERT_NEAR(flat.values[static_cast<std::size_t>(frame) * 80 + band], expected[band],
                        2e-3)
                << "frame " << frame << " band " << band;
        }
    }
}

// The front end as it was first written: a padded, pre-emphasised copy of the audio, every frame
// through kissfft's complex transform in single precision, the whole filter bank row per band, a
// logarithm per value. The faster forms must keep its features within 1e-4. Bands with energy
// within a few powers of ten of the floor (ln below -14, beside the loud ones of a frame) carry
// about 1e-4 of rounding in any single-precision transform, this one included (checked against
// a double-precision DFT), so there two such transforms may differ by twice that.
constexpr float kNearFloor = -14.0f;
std::vector<float> complexTransformFeatures(const std::vector<float>& samples,
                                            const AudioMelSpectrogram& mel, Padding padding,
                                            bool melMajor, float previousSample,
                                            bool nested = false) {
    const auto& p = mel.parameters();
    const auto n = static_cast<std::int64_t>(samples.size());
    std::int64_t frames = padding == Padding::prePadded
                              ? (n - p.nFFT) / p.hopLength + 1
                              : (n + 2 * (p.nFFT / 2) - p.winLength) / p.hopLength + 1;
    const std::int64_t left = padding == Padding::center ? p.nFFT / 2 : 0;
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * left), 0.0f);
    for (std::int64_t k = 0; k < n; ++k) {
        const float previous = k == 0 ? previousSample : samples[static_cast<std::size_t>(k - 1)];
        padded[static_cast<std::size_t>(left + k)] =
            nested ? samples[static_cast<std::size_t>(k)]
                   : previous * -p.preemph + samples[static_cast<std::size_t>(k)];
    }
    const auto window = AudioMelSpectrogram::hannWindow(p.winLength, p.windowPeriodic);
    const auto length = static_cast<std::size_t>(p.nFFT);
    kiss_fft_cfg config = kiss_fft_alloc(static_cast<int>(length), 0, nullptr, nullptr);
    std::int64_t offset = (p.nFFT - p.winLength) / 2;
    // The nested form: no padding or pre-emphasis, the window at the start of each frame.
    if (nested) {
        frames = (n - p.winLength) / p.hopLength + 1;
        offset = 0;
    }
    std::vector<float> features(static_cast<std::size_t>(frames * p.nMels));
    for (std::int64_t i = 0; i < frames; ++i) {
        std::vector<kiss_fft_cpx> input(length, kiss_fft_cpx{0.0f, 0.0f});
        std::vector<kiss_fft_cpx> output(length);
        for (std::int64_t k = 0; k < p.winLength; ++k) {
            const std::int64_t at = offset + p.hopLength * i + k;
            if (at < static_cast<std::int64_t>(padded.size())) {
                input[static_cast<std::size_t>(offset + k)].r =
                    padded[static_cast<std::size_t>(at)] * window[static_cast<std::size_t>(k)];
            }
        }
        kiss_fft(config, input.data(), output.data());
        for (std::int64_t j = 0; j < p.nMels; ++j) {
            const auto& row = mel.melFilterbank()[static_cast<std::size_t>(j)];
            float energy = 0.0f;
            for (std::size_t b = 0; b < row.size(); ++b)
                energy += row[b] * (output[b].r * output[b].r + output[b].i * output[b].i);
            energy = p.logFloorMode == AudioMelSpectrogram::LogFloorMode::additive
                         ? energy + p.logFloor
                         : std::max(energy, p.logFloor);
            features[static_cast<std::size_t>(melMajor ? j * frames + i : i * p.nMels + j)] =
                std::log(energy);
        }
    }
    kiss_fft_free(config);
    return features;
}

TEST(AudioMelSpectrogramTest, MatchesTheComplexTransformWithin1e4) {
    const auto speechLike = twoTonesOverNoise(300.0, 16000, 0.02f, 5);
    const auto quiet = sine(700.0, 16000.0, 3000, 1e-3f);

    struct Case {
        const char* name;
        AudioMelSpectrogram::Parameters parameters;
        const std::vector<float>* samples;
        Padding padding;
        bool melMajor;
        float previousSample;
    } cases[] = {
        {"default", {}, &speechLike, Padding::center, false, 0.0f},
        {"mel-major", {.nMels = 80}, &speechLike, Padding::center, true, 0.25f},
        {"pre-padded", {}, &speechLike, Padding::prePadded, false, 0.1f},
        {"clamped floor",
         {.logFloor = 1e-5f, .logFloorMode = AudioMelSpectrogram::LogFloorMode::clamped},
         &quiet,
         Padding::center,
         false,
         0.0f},
        {"no pre-emphasis", {.preemph = 0.0f}, &quiet, Padding::center, false, 0.0f},
        {"odd transform",
         {.nMels = 40, .nFFT = 401, .winLength = 320},
         &speechLike,
         Padding::center,
         false,
         0.0f},
        {"window fills the frame",
         {.nMels = 64, .nFFT = 400, .winLength = 400},
         &speechLike,
         Padding::center,
         false,
         0.0f},
    };
    for (const auto& c : cases) {
        AudioMelSpectrogram mel(c.parameters);
        const auto result = c.melMajor ? mel.computeFlatMelMajor(*c.samples, c.previousSample)
                                       : mel.computeFlat(*c.samples, c.previousSample, c.padding);
        const auto expected =
            complexTransformFeatures(*c.samples, mel, c.padding, c.melMajor, c.previousSample);
        ASSERT_EQ(result.values.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(result.values[i], expected[i], expected[i] < kNearFloor ? 2e-4 : 1e-4)
                << c.name << " at " << i;
        }
    }
    AudioMelSpectrogram mel({.nMels = 40});
    const auto nested = mel.compute(speechLike);
    const auto expected =
        complexTransformFeatures(speechLike, mel, Padding::prePadded, true, 0.0f, true);
    ASSERT_EQ(nested.values[0].size(), 40u);
    for (std::size_t j = 0; j < 40; ++j) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(nested.frames); ++i) {
            const float old = expected[j * static_cast<std::size_t>(nested.frames) + i];
            ASSERT_NEAR(nested.values[0][j][i], old, old < kNearFloor ? 2e-4 : 1e-4)
                << j << " " << i;
        }
    }
}

// The batched transform of every frame of a batch, for lengths from the shortest it takes to
// past the front end's: each bin's power as a double-precision DFT gives it, within the rounding
// of a single-precision transform. Each frame holds different values, so
// a lane that took another frame's samples, or none, shows.
TEST(AudioMelSpectrogramTest, BatchedTransformGivesEachFramesPowerSpectrum) {
    using internal::BatchedRealFft;
    constexpr std::size_t kBatch = BatchedRealFft::kBatch;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (const std::size_t length : {4u, 8u, 16u, 64u, 512u, 1024u}) {
        BatchedRealFft fft(length);
        std::vector<float> frames(kBatch * length);
        for (float& value : frames)
            value = uniform(random);
        std::vector<float> power(kBatch * fft.bins(), -1.0f);
        fft.power(frames.data(), power.data());
        for (std::size_t f = 0; f < kBatch; ++f) {
            const float* x = frames.data() + f * length;
            // No bin's magnitude exceeds the sum of the samples' magnitudes.
            double bound = 0.0;
            for (std::size_t n = 0; n < length; ++n)
                bound += std::fabs(x[n]);
            for (std::size_t k = 0; k < fft.bins(); ++k) {
                std::complex<double> sum = 0.0;
                for (std::size_t n = 0; n < length; ++n) {
                    const double angle = -2.0 * std::numbers::pi *
                                         static_cast<double>(k * n % length) /
                                         static_cast<double>(length);
                    sum += static_cast<double>(x[n]) * std::polar(1.0, angle);
                }
                ASSERT_NEAR(power[k * kBatch + f], std::norm(sum), 1e-6 * bound * bound)
                    << "length " << length << " frame " << f << " bin " << k;
            }
        }
    }
}

TEST(AudioMelSpectrogramTest, ToneEnergyLandsInItsBand) {
    AudioMelSpectrogram mel({.nMels = 40});
    const auto& bank = mel.melFilterbank();
    for (double frequency : {300.0, 1000.0, 3000.0, 6000.0}) {
        const auto flat = mel.computeFlat(sine(frequency, 16000.0, 4000));
        const std::int64_t frame = flat.frames / 2;
        const auto begin = flat.values.begin() + frame * 40;
        const auto loudest = static_cast<std::size_t>(std::max_element(begin, begin + 40) - begin);
        // The loudest band is one whose filter has its largest weight near the tone's bin.
        const auto bin = static_cast<std::size_t>(std::lround(frequency / (16000.0 / 512.0)));
        EXPECT_GT(bank[loudest][bin], 0.0f) << frequency;
    }
}

TEST(AudioMelSpectrogramTest, MelMajorIsTheTransposeOfFrameMajor) {
    AudioMelSpectrogram mel({.nMels = 64, .padTo = 8});
    const auto tone = sine(800.0, 16000.0, 5000);
    const auto frameMajor = mel.computeFlat(tone, 0.2f);
    const auto melMajor = mel.computeFlatMelMajor(tone, 0.2f);
    ASSERT_EQ(frameMajor.frames, melMajor.frames);
    ASSERT_EQ(frameMajor.columns, melMajor.columns);
    for (std::int64_t i = 0; i < frameMajor.frames; ++i) {
        for (std::int64_t j = 0; j < 64; ++j) {
            ASSERT_EQ(frameMajor.values[static_cast<std::size_t>(i * 64 + j)],
                      melMajor.values[static_cast<std::size_t>(j * frameMajor.columns + i)]);
        }
    }
}

// The caller's previous sample is what the chunk's first sample is emphasised against, so a chunk
// computed with the last sample of the one before matches the reference over the joined audio.
TEST(AudioMelSpectrogramTest, PreviousSampleContinuesPreEmphasisAcrossChunks) {
    AudioMelSpectrogram mel;
    const auto joined = sine(523.0, 16000.0, 4800, 0.4f, 0.3);
    const std::vector<float> second(joined.begin() + 1600, joined.end());
    const float previous = joined[1599];
    const auto carried = mel.computeFlat(second, previous);
    const auto fresh = mel.computeFlat(second, 0.0f);
    // Frame 1 is the first whose window gives the chunk's first sample a non-zero weight.
    const auto expected = referenceFrame(second, 1, mel, previous);
    double largestChange = 0.0;
    for (std::size_t j = 0; j < 128; ++j) {
        ASSERT_NEAR(carried.values[128 + j], expected[j], 2e-3) << j;
        largestChange = std::max(
            largestChange,
            std::fabs(static_cast<double>(fresh.values[128 + j] - carried.values[128 + j])));
    }
    EXPECT_GT(largestChange, 0.01);
}

TEST(AudioMelSpectrogramTest, ExpectedFramesPastTheAudioAreSilence) {
    AudioMelSpectrogram mel;
    const auto result = mel.computeFlat(sine(1000.0, 16000.0, 1600), 0.0f, Padding::center, 30);
    ASSERT_EQ(result.frames, 30);
    // Frame 12 starts at 56 + 1920 > 1600 + 512 padded samples.
    for (std::size_t j = 0; j < 128; ++j) {
        EXPECT_FLOAT_EQ(result.values[12 * 128 + j], kLogOfFloor);
        EXPECT_FLOAT_EQ(result.values[29 * 128 + j], kLogOfFloor);
    }
    // Frame 10 overlaps the end and still sees the tone.
    EXPECT_GT(*std::max_element(result.values.begin() + 10 * 128, result.values.begin() + 11 * 128),
              kLogOfFloor + 1.0f);
}

}  // namespace
}  // namespace korvane::speech
