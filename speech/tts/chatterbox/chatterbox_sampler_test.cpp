#include "speech/tts/chatterbox/chatterbox_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "speech/tts/chatterbox/chatterbox_random.h"

namespace korvane::speech {
namespace {

TEST(ChatterboxRandomTest, EqualSeedsGiveEqualDrawsInTheUnitInterval) {
    ChatterboxRandom a(42);
    ChatterboxRandom b(42);
    ChatterboxRandom c(43);
    for (int i = 0; i < 100; ++i) {
        const double u = a.uniform();
        EXPECT_EQ(u, b.uniform());
        EXPECT_NE(u, c.uniform());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    // SplitMix64's first output from state 0.
    ChatterboxRandom zero(0);
    EXPECT_EQ(zero.uniform(), static_cast<double>(0xe220a8397b1dcdafULL >> 11) * 0x1.0p-53);
}

std::int64_t sample(std::vector<float> logits, const ChatterboxSampling& sampling,
                    std::vector<std::int64_t> history = {}, std::uint64_t seed = 1) {
    ChatterboxRandom random(seed);
    return chatterboxSampleToken(logits, history, random, sampling);
}

TEST(ChatterboxSamplerTest, FiltersDecideTheDraw) {
    // One id far ahead wins at any temperature at or below 1.
    EXPECT_EQ(sample({0, 32768, 0, 0}, {.temperature = 0.0f}), 1);
    // Top-p keeps only the id that reaches the mass; min-p drops what is below its share.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        EXPECT_EQ(sample({3, 1, 0, 0}, {.topP = 0.5f}, {}, seed), 0);
        EXPECT_NE(sample({3, 3, -5, -5}, {.minP = 0.5f}, {}, seed), 2);
    }
    // A repetition penalty pushes a sampled id below the others, once however often it came.
    EXPECT_EQ(sample({2, 1.5f, -10, -10}, {.repetitionPenalty = 100.0f, .topP = 0.5f}, {0, 0}), 1);
    // Nothing drawable: id 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(sample({nan, nan, nan}, {}), 0);
}

TEST(ChatterboxSamplerTest, EqualSeedsSampleAlike) {
    std::vector<std::int64_t> first;
    std::vector<std::int64_t> second;
    for (int i = 0; i < 2; ++i) {
        ChatterboxRandom random(9);
        for (int step = 0; step < 20; ++step) {
            std::vector<float> logits(16, 0.0f);
            (i == 0 ? first : second)
                .push_back(chatterboxSampleToken(logits, {}, random, {.temperature = 0.8f}));
        }
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace korvane::speech
