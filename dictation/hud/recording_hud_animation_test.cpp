#include "dictation/hud/recording_hud_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace korvane {
namespace {

constexpr int kSettleTicks = 60;

// Advances `ticks` times at one level with draws from a seeded generator.
void run(RecordingHUDAnimation& animation, const RecordingHUDMode& mode, float level, int ticks,
         std::mt19937_64& generator) {
    std::uniform_real_distribution<double> draw(0.0, std::nextafter(1.0, 2.0));
    for (int i = 0; i < ticks; ++i)
        animation.advance(mode, level, [&] { return draw(generator); });
}

TEST(RecordingHUDAnimationTest, BarsSettleInTheBandOfTheLevel) {
    struct Case {
        float level;
        double lowest;
        double highest;
    };
    // The drawn heights in pixels: silence keeps 4 to 8, a full level 38.7 to 40.
    const Case cases[] = {{0.0f, 4.0, 8.0}, {1.0f, 38.72, 40.0}, {0.4f, 4.0, 40.0}};
    for (const Case& test : cases) {
        RecordingHUDAnimation animation;
        std::mt19937_64 generator(7);
        run(animation, RecordingHUDMode::recording(), test.level, kSettleTicks, generator);
        for (int tick = 0; tick < 40; ++tick) {
            run(animation, RecordingHUDMode::recording(), test.level, 1, generator);
            for (int bar = 0; bar < RecordingHUDAnimation::kBarCount; ++bar) {
                EXPECT_GE(animation.barHeight(bar), test.lowest) << "level " << test.level;
                EXPECT_LE(animation.barHeight(bar), test.highest) << "level " << test.level;
            }
        }
    }
}

TEST(RecordingHUDAnimationTest, EachBarMovesPartWayTowardsItsDrawnTarget) {
    RecordingHUDAnimation animation;
    // Draw 1 at level 0.5: target min((0.5 * 1.6 + 0.16) * 1.25, 1) = 1; from 0.12 that is
    // 0.55 + 0.45 * 0.12.
    animation.advance(RecordingHUDMode::recording(), 0.5f, [] { return 1.0; });
    EXPECT_NEAR(animation.heights()[0], 0.55 + 0.45 * 0.12, 1e-12);
    // Draw 0 at silence: target 0.16 * 0.55 = 0.088.
    const double before = animation.heights()[3];
    animation.advance(RecordingHUDMode::recording(), 0.0f, [] { return 0.0; });
    EXPECT_NEAR(animation.heights()[3], 0.55 * 0.088 + 0.45 * before, 1e-12);
}

TEST(RecordingHUDAnimationTest, ABarIsNeverDrawnBelowFourPixels) {
    RecordingHUDAnimation animation;
    // A level below the meter's floor still cannot draw a bar lower than the minimum.
    for (int i = 0; i < kSettleTicks; ++i)
        animation.advance(RecordingHUDMode::recording(), -1.0f, [] { return 0.0; });
    EXPECT_LT(animation.heights()[0] * RecordingHUDAnimation::kBarPeak, 4.0);
    EXPECT_EQ(animation.barHeight(0), 4.0);
}

TEST(RecordingHUDAnimationTest, TheDotsWaveTurnsWhileProcessingAndRestartsFromZero) {
    RecordingHUDAnimation animation;
    const auto never = []() -> double { ADD_FAILURE() << "no draw outside a recording"; return 0; };
    for (int i = 0; i < 10; ++i)
        animation.advance(RecordingHUDMode::processing(), 0.5f, never);
    EXPECT_NEAR(animation.phase(), 1.6, 1e-12);
    const double s = (std::sin(1.6 - 0.9) + 1) / 2;
    EXPECT_NEAR(animation.dot(1).scale, 0.7 + 0.6 * s, 1e-12);
    EXPECT_NEAR(animation.dot(1).opacity, 0.55 + 0.45 * s, 1e-12);

    const auto heights = animation.heights();
    animation.advance(RecordingHUDMode::message("Saved."), 1.0f, never);
    EXPECT_EQ(animation.heights(), heights) << "a message changes nothing";
    EXPECT_NEAR(animation.phase(), 1.6, 1e-12);

    animation.advance(RecordingHUDMode::recording(), 0.0f, [] { return 0.5; });
    EXPECT_EQ(animation.phase(), 0.0) << "a recording tick resets the wave";
    animation.advance(RecordingHUDMode::processing(), 0.0f, never);
    EXPECT_NEAR(animation.phase(), 0.16, 1e-12) << "and processing starts it from 0";
}

}  // namespace
}  // namespace korvane
