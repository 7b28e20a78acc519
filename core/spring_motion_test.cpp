#include "core/spring_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvane {
namespace {

double peakOf(const SpringMotion& spring) {
    double peak = 0;
    for (double t = 0; t < 3; t += 0.0005)
        peak = std::max(peak, spring.value(t));
    return peak;
}

TEST(SpringMotionTest, SettlesAtOneOvershootingOnlyWhenUnderdamped) {
    const SpringMotion bouncy(0.34, 0.55);
    const SpringMotion stiff(0.14, 1.0);
    const SpringMotion slow(0.5, 2.0);
    // A damping fraction of 0.55 overshoots by exp(-pi * z / sqrt(1 - z^2)), about 12.6 %.
    EXPECT_NEAR(peakOf(bouncy), 1.126, 0.002);
    EXPECT_LE(peakOf(stiff), 1.0);
    EXPECT_LE(peakOf(slow), 1.0);
    for (const auto* spring : {&bouncy, &stiff, &slow}) {
        EXPECT_EQ(spring->value(0), 0);
        const double settle = spring->settleSeconds();
        EXPECT_GT(settle, 0);
        EXPECT_NEAR(spring->value(settle), 1.0, 0.001);
        EXPECT_NEAR(spring->value(settle + 1), 1.0, 0.001);
    }
    // A critically damped spring of response 0.14 s settles in about a quarter second; the
    // bouncy one rings on for longer.
    EXPECT_NEAR(stiff.settleSeconds(), 0.2, 0.05);
    EXPECT_GT(bouncy.settleSeconds(), stiff.settleSeconds());
    // No response: at the end at once.
    EXPECT_EQ(SpringMotion(0, 1).value(0), 1);
    EXPECT_EQ(SpringMotion(0, 1).settleSeconds(), 0);
}

TEST(SpringMotionTest, TheIslandSpringOvershootsSlightlyAndCriticalOnesNeverDo) {
    // Damping 0.82 overshoots by exp(-pi * 0.82 / sqrt(1 - 0.82^2)): about 1.1 %.
    const SpringMotion island(0.38, 0.82);
    const double expected = 1 + std::exp(-std::numbers::pi * 0.82 / std::sqrt(1 - 0.82 * 0.82));
    EXPECT_NEAR(peakOf(island), expected, 0.0005);
    EXPECT_GT(peakOf(island), 1.005);
    EXPECT_NEAR(island.value(island.settleSeconds()), 1.0, 0.001);

    // Critically damped at every response the views name: rising all the way, never past 1.
    for (const double response : {0.15, 0.18, 0.2, 0.22, 0.25, 0.3}) {
        const SpringMotion spring(response, 1.0);
        double previous = 0;
        for (double t = 0.001; t < 2; t += 0.001) {
            const double now = spring.value(t);
            ASSERT_LE(now, 1.0) << response << " at " << t;
            ASSERT_GE(now, previous) << response << " at " << t;
            previous = now;
        }
        // The settling time grows with the response: about 1.5 responses for a critical one.
        EXPECT_NEAR(spring.settleSeconds() / response, 1.47, 0.05) << response;
    }
}

TEST(SpringMotionTest, ParametersThatAreNotNumbersStillEndAtOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SpringMotion(nan, 1).value(0.1), 1);
    EXPECT_EQ(SpringMotion(inf, 1).settleSeconds(), 0);
    EXPECT_EQ(SpringMotion(-1, 1).value(0), 1);
    // A damping fraction that is no number counts as critical; a negative one never settles
    // within the longest run and is cut off there.
    EXPECT_LE(peakOf(SpringMotion(0.3, nan)), 1.0);
    EXPECT_EQ(SpringMotion(0.3, -2).settleSeconds(), 10.0);
}

}  // namespace
}  // namespace korvane
