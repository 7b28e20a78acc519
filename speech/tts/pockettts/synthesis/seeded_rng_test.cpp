// The seeded generator against the published SplitMix64 and xoshiro256** sequences, and its
// derived draws.

#include "speech/tts/pockettts/synthesis/seeded_rng.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::speech {
namespace {

TEST(SeededRngTest, FollowsTheReferenceGenerators) {
    SeededRNG rng(0);
    EXPECT_EQ(rng.state(),
              (std::array<std::uint64_t, 4>{0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL,
                                            0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL}));
    EXPECT_EQ(rng.next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(rng.next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(rng.next(), 0x1a5f849d4933e6e0ULL);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rng.next(1), 0u);
    for (int i = 0; i < 1000; ++i) {
        const float u = rng.unitFloat();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
}

TEST(SeededRngTest, NoiseRepeatsPerSeedAndScalesWithTemperature) {
    SeededRNG a(42), b(42);
    const auto first = a.gaussianNoise(32, 0.7f);
    EXPECT_EQ(first, b.gaussianNoise(32, 0.7f));
    EXPECT_EQ(a, b);
    SeededRNG c(42);
    const auto hotter = c.gaussianNoise(32, 2.8f);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(std::isfinite(first[i]));
        EXPECT_NEAR(hotter[i], 2.0f * first[i], 1e-5f);
    }
    SeededRNG cold(42), drawn(42);
    for (float value : cold.gaussianNoise(3, 0.0f))
        EXPECT_EQ(value, 0.0f);
    for (int i = 0; i < 6; ++i)
        drawn.unitFloat();
    EXPECT_EQ(cold, drawn);
    EXPECT_NE(SeededRNG(1).gaussianNoise(4, 0.7f), SeededRNG(2).gaussianNoise(4, 0.7f));
}

}  // namespace
}  // namespace korvane::speech
