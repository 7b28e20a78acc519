// The StyleTTS2 signal helpers: the reference mel, the noise source and the diffusion schedule.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "speech/tts/styletts2/styletts2_constants.h"
#include "speech/tts/styletts2/styletts2_diffusion_schedule.h"
#include "speech/tts/styletts2/styletts2_mel_extractor.h"

namespace korvane::speech {
namespace {

TEST(StyleTTS2MelExtractorTest, FrameCountFollowsTheHop) {
    const auto extractor = StyleTTS2MelExtractor::standard();
    const struct {
        std::size_t samples;
        std::int64_t frames;
    } cases[] = {{0, 1}, {299, 1}, {300, 2}, {24000, 81}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        const auto mel = extractor->extract(std::vector<float>(c.samples, 0.1f));
        EXPECT_EQ(mel.frames, c.frames);
        EXPECT_EQ(mel.values.size(), static_cast<std::size_t>(80 * c.frames));
    }
}

TEST(StyleTTS2MelExtractorTest, SilenceIsTheLogFloorEverywhere) {
    const auto mel = StyleTTS2MelExtractor::standard()->extract({});
    const float floor = (std::log(1e-5f) + 4.0f) / 4.0f;
    for (const float value : mel.values)
        EXPECT_FLOAT_EQ(value, floor);
}

TEST(StyleTTS2MelExtractorTest, ATonesEnergyLandsInItsBandBandMajor) {
    const auto extractor = StyleTTS2MelExtractor::standard();
    // 1 kHz at 24 kHz; the filter bank is laid out for 16 kHz, so bin k stands for k x 16000 /
    // 2048 Hz and the tone's 85th bin reads as about 664 Hz.
    std::vector<float> tone(2400);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::sin(2 * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) / 24000);
    const auto mel = extractor->extract(tone);
    ASSERT_EQ(mel.frames, 9);
    const std::int64_t middle = 4;
    int loudest = 0;
    for (int band = 1; band < 80; ++band) {
        if (mel.values[band * mel.frames + middle] > mel.values[loudest * mel.frames + middle])
            loudest = band;
    }
    const auto& bank = extractor->melFilterbankFlat();
    const int bins = extractor->nFreqBins();
    EXPECT_GT(bank[static_cast<std::size_t>(loudest * bins + 85)], 0.0f);
}

TEST(StyleTTS2MelExtractorTest, WindowAndPaddingFollowTheirRules) {
    const auto window = StyleTTS2MelExtractor::makeWindow(4, 8);
    EXPECT_EQ(window, (std::vector<float>{0, 0, 0, 0.5f, 1, 0.5f, 0, 0}));
    EXPECT_EQ(StyleTTS2MelExtractor::reflectPad(std::vector<float>{1, 2, 3, 4}, 2),
              (std::vector<float>{3, 2, 1, 2, 3, 4, 3, 2}));
    // Short input is clamped rather than read outside it.
    EXPECT_EQ(StyleTTS2MelExtractor::reflectPad(std::vector<float>{5}, 2),
              (std::vector<float>{5, 5, 5, 5, 5}));
    EXPECT_EQ(StyleTTS2MelExtractor::reflectPad({}, 2), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_FALSE(StyleTTS2MelExtractor::create(2048, 1200, 0, 80, 16000, -4, 4, 1e-5f).ok());
    EXPECT_FALSE(StyleTTS2MelExtractor::create(1024, 1200, 300, 80, 16000, -4, 4, 1e-5f).ok());
}

TEST(StyleTTS2DiffusionScheduleTest, KarrasLevelsRunFromMaxToMinThenZero) {
    const auto two = StyleTTS2DiffusionSchedule::karrasSigmas(2, 0.5, 2.0, 7);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_NEAR(two[0], 2.0, 1e-12);
    EXPECT_NEAR(two[1], 0.5, 1e-12);
    EXPECT_EQ(two[2], 0.0);
    const auto sigmas = StyleTTS2DiffusionSchedule::karrasSigmas(
        StyleTTS2Constants::diffusionSteps, StyleTTS2Constants::sigmaMin,
        StyleTTS2Constants::sigmaMax, StyleTTS2Constants::rho);
    const double expected[] = {3.0, 0.557915, 0.0703622, 0.00475782, 0.0001, 0.0};
    ASSERT_EQ(sigmas.size(), std::size(expected));
    for (std::size_t i = 0; i < sigmas.size(); ++i)
        EXPECT_NEAR(sigmas[i], expected[i], expected[i] * 1e-5 + 1e-12) << i;
}

}  // namespace
}  // namespace korvane::speech
