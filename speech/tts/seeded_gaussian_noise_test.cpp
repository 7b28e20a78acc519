#include "speech/tts/seeded_gaussian_noise.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::speech {
namespace {

TEST(SeededGaussianNoiseTest, SeedsRepeatAndZeroIsTheDefault) {
    SeededGaussianNoise zero(0);
    SeededGaussianNoise fixed(SeededGaussianNoise::kDefaultSeed);
    SeededGaussianNoise other(7);
    const std::vector<float> fromZero = zero.normals(64);
    EXPECT_EQ(fromZero, fixed.normals(64));
    EXPECT_NE(fromZero, other.normals(64));

    // Drawn in two parts or at once, the same samples; two draws per sample.
    SeededGaussianNoise inTwo(42);
    std::vector<float> halves = inTwo.normals(256);
    const std::vector<float> rest = inTwo.normals(256);
    halves.insert(halves.end(), rest.begin(), rest.end());
    SeededGaussianNoise atOnce(42);
    EXPECT_EQ(halves, atOnce.normals(512));
    EXPECT_EQ(inTwo.state(), 42u + 1024u * SplitMix64::kStep);
    EXPECT_TRUE(SeededGaussianNoise(1).normals(0).empty());
}

TEST(SeededGaussianNoiseTest, SamplesAreStandardNormal) {
    SeededGaussianNoise source(7);
    const std::vector<float> samples = source.normals(20000);
    double sum = 0;
    double squares = 0;
    for (const float sample : samples) {
        sum += sample;
        squares += static_cast<double>(sample) * sample;
    }
    const double mean = sum / samples.size();
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NEAR(squares / samples.size() - mean * mean, 1.0, 0.05);
}

}  // namespace
}  // namespace korvane::speech
