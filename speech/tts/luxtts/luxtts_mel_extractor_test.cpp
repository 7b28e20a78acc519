#include "speech/tts/luxtts/luxtts_mel_extractor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvane::speech {
namespace {

TEST(LuxTtsMelExtractorTest, MakesOneFramePerHopRoundedToTheNearest) {
    EXPECT_EQ(LuxTtsMelExtractor::frameCount(383), 1);
    EXPECT_EQ(LuxTtsMelExtractor::frameCount(384), 2);
    const struct {
        std::size_t samples, frames;
    } cases[] = {{0, 0}, {127, 0}, {128, 1}, {300, 1}, {24000, 94}, {120000, 469}};
    LuxTtsMelExtractor extractor;
    for (const auto& c : cases) {
        std::vector<float> samples(c.samples);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
        const auto features = extractor.extract(samples);
        ASSERT_EQ(features.size(), c.frames) << c.samples;
        for (const auto& frame : features) {
            ASSERT_EQ(frame.size(), 100u);
            for (const float energy : frame)
                ASSERT_TRUE(std::isfinite(energy));
        }
    }
}

TEST(LuxTtsMelExtractorTest, SilenceSitsAtTheFloorAndAToneInItsBand) {
    LuxTtsMelExtractor extractor;
    for (const auto& frame : extractor.extract(std::vector<float>(2048, 0.0f))) {
        for (const float energy : frame)
            ASSERT_FLOAT_EQ(energy, std::log(1e-7f));
    }
    // A 1 kHz tone: its loudest band is the one whose triangle peaks nearest 1 kHz.
    std::vector<float> tone(4096);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) /
                                  24000.0f);
    const auto features = extractor.extract(tone);
    ASSERT_EQ(features.size(), 16u);
    const auto& middle = features[8];
    const auto loudest = std::max_element(middle.begin(), middle.end()) - middle.begin();
    const auto bank = LuxTtsMelExtractor::melFilterbank(1024, 100, 24000);
    const int bin = static_cast<int>(std::lround(1000.0 / 12000.0 * 512));
    int expectedBand = 0;
    for (int m = 1; m < 100; ++m) {
        if (bank[static_cast<std::size_t>(m * 513 + bin)] >
            bank[static_cast<std::size_t>(expectedBand * 513 + bin)])
            expectedBand = m;
    }
    EXPECT_EQ(loudest, expectedBand);
}

TEST(LuxTtsMelExtractorTest, WindowAndFilterBankFollowTheirFormulas) {
    const auto window = LuxTtsMelExtractor::hannWindow(1024);
    ASSERT_EQ(window.size(), 1024u);
    EXPECT_EQ(window[0], 0.0f);
    EXPECT_FLOAT_EQ(window[512], 1.0f);  // periodic: the peak sits at N / 2
    EXPECT_FLOAT_EQ(window[256], 0.5f);

    const auto bank = LuxTtsMelExtractor::melFilterbank(1024, 100, 24000);
    ASSERT_EQ(bank.size(), 100u * 513u);
    // Bin 0 (0 Hz) is the lower edge of band 0: no weight; the top bin is the upper edge of the
    // last band. No area normalisation: every band peaks below or at 1.
    EXPECT_EQ(bank[0], 0.0f);
    EXPECT_NEAR(bank[99 * 513 + 512], 0.0f, 1e-6f);
    for (int m = 0; m < 100; ++m) {
        const auto begin = bank.begin() + m * 513;
        const float peak = *std::max_element(begin, begin + 513);
        EXPECT_GT(peak, 0.0f) << m;
        EXPECT_LE(peak, 1.0f) << m;
    }
}

}  // namespace
}  // namespace korvane::speech
