#include "speech/tts/frontend/audio_post_processor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace korvane::speech {
namespace {

std::vector<float> tone(float frequency, float rate, std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] =
            std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / rate);
    return samples;
}

// Root mean square over the second half, past the filter's settling.
float level(const std::vector<float>& samples) {
    double sum = 0;
    for (std::size_t i = samples.size() / 2; i < samples.size(); ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(
        std::sqrt(sum / static_cast<double>(samples.size() - samples.size() / 2)));
}

TEST(AudioPostProcessorTest, HighPassTakesDcAwayButKeepsTheFirstSample) {
    std::vector<float> dc(100, 0.5f);
    AudioPostProcessor::highPass(dc, 24000, 80);
    EXPECT_EQ(dc[0], 0.5f);
    for (std::size_t i = 1; i < dc.size(); ++i)
        EXPECT_EQ(dc[i], 0.0f) << i;
}

TEST(AudioPostProcessorTest, TheChainIsTheHighPassAloneWithoutACut) {
    const std::vector<float> input = tone(3000, 24000, 2400);
    std::vector<float> alone = input;
    AudioPostProcessor::highPass(alone, 24000, 80);
    for (const float gain : {0.0f, 3.0f, NAN}) {
        std::vector<float> chained = input;
        AudioPostProcessor::process(chained, 24000, gain, false);
        EXPECT_EQ(chained, alone) << gain;
    }
    std::vector<float> cut = input;
    AudioPostProcessor::process(cut, 24000, -6, true);
    EXPECT_NE(cut, alone);
}

TEST(AudioPostProcessorTest, ShortBuffersStayAsTheyAre) {
    std::vector<float> one{0.7f};
    AudioPostProcessor::process(one, 24000, -6, true);
    EXPECT_EQ(one, std::vector<float>{0.7f});
    std::vector<float> two{0.7f, -0.2f};
    std::vector<float> shelved = two;
    AudioPostProcessor::highShelf(shelved, 24000, 6000, -6);
    EXPECT_EQ(shelved, two);
    std::vector<float> lowered = two;
    AudioPostProcessor::lowPass(lowered, 24000, 10000);
    EXPECT_NE(lowered, two);
    std::vector<float> raised = two;
    AudioPostProcessor::highPass(raised, 24000, 80);
    EXPECT_NE(raised, two);
}

TEST(AudioPostProcessorTest, TheShelfCutsTheTopAndLeavesTheBottom) {
    const float rate = 24000;
    std::vector<float> low = tone(100, rate, 24000);
    const float lowBefore = level(low);
    AudioPostProcessor::highShelf(low, rate, 6000, -6);
    EXPECT_NEAR(20 * std::log10(level(low) / lowBefore), 0.0f, 0.1f);
    std::vector<float> high = tone(11500, rate, 24000);
    const float highBefore = level(high);
    AudioPostProcessor::highShelf(high, rate, 6000, -6);
    EXPECT_NEAR(20 * std::log10(level(high) / highBefore), -6.0f, 0.5f);
}

}  // namespace
}  // namespace korvane::speech
