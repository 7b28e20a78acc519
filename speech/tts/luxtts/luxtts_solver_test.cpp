#include "speech/tts/luxtts/luxtts_solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/tts/luxtts/luxtts_error.h"

namespace korvane::speech {
namespace {

TEST(LuxTtsSolverTest, TimeScheduleBendsWithTheShift) {
    const auto shifted = LuxTtsSolver::timeSteps(4, 0.5);
    const std::vector<double> expected{0.0, 1.0 / 7.0, 1.0 / 3.0, 3.0 / 5.0, 1.0};
    ASSERT_EQ(shifted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shifted[i], expected[i], 1e-15) << i;
    EXPECT_EQ(LuxTtsSolver::timeSteps(4, 1.0), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
}

TEST(LuxTtsSolverTest, DurationEstimateAndItsLimits) {
    const struct {
        std::int64_t m, P, T;
        float speed;
        std::optional<std::int64_t> B;
    } cases[] = {
        {94, 1, 1, 1.0f, 188},
        {100, 10, 15, 2.0f, 175},          // 75 generated frames
        {100, 10, 15, 0.5f, 400},          // 300
        {100, 3, 1, 1.0f, 134},            // 33.3 rounds up
        {94, 1, 1, 1e-30f, std::nullopt},  // the quotient leaves 64 bits
        {94, 1, 1, std::numeric_limits<float>::denorm_min(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LuxTtsSolver::featuresLength(c.m, c.P, c.T, c.speed), c.B)
            << c.m << " " << c.P << " " << c.T << " " << c.speed;
    }
}

TEST(LuxTtsSolverTest, EveryTokenTakesTheSameFramesAndTheRestGoToThePadSlot) {
    auto two = LuxTtsSolver::tokenIndices(2, 188);
    ASSERT_TRUE(two);
    EXPECT_EQ(std::count(two->begin(), two->end(), 0), 94);
    EXPECT_EQ(std::count(two->begin(), two->end(), 1), 94);
    EXPECT_EQ(two->at(93), 0);
    EXPECT_EQ(two->at(94), 1);

    auto three = LuxTtsSolver::tokenIndices(3, 200);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->at(65), 0);
    EXPECT_EQ(three->at(66), 1);
    EXPECT_EQ(three->at(132), 2);
    EXPECT_EQ(three->at(197), 2);
    EXPECT_EQ(three->at(198), 3);
    EXPECT_EQ(three->at(199), 3);

    for (const auto& [tokens, frames] : {std::pair{0, 10}, std::pair{5, 4}}) {
        const auto degenerate = LuxTtsSolver::tokenIndices(tokens, frames);
        ASSERT_FALSE(degenerate);
        EXPECT_TRUE(
            LuxTtsError::matches(degenerate.error(), LuxTtsError::Kind::degenerateDuration));
    }
}

TEST(LuxTtsSolverTest, EulerStepMovesAlongTheVelocity) {
    const std::vector<double> x{1.0, -2.0}, v{0.5, 4.0};
    for (const bool last : {true, false})
        EXPECT_EQ(LuxTtsSolver::eulerStep(x, v, last, 0.0, 1.0), (std::vector<double>{1.5, 2.0}));
    // Not the last step: back to the data estimate, then forward to the next time.
    const auto mid = LuxTtsSolver::eulerStep(x, v, false, 0.25, 0.5);
    EXPECT_DOUBLE_EQ(mid[0], 0.5 * (1.0 - 0.25 * 0.5) + 0.5 * (1.0 + 0.75 * 0.5));
}

}  // namespace
}  // namespace korvane::speech
