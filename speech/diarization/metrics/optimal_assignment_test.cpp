#include "speech/diarization/metrics/optimal_assignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace korvane::speech {
namespace {

using Assignment = std::vector<std::int64_t>;

TEST(OptimalAssignmentTest, CostsAreMinimisedWithTiesInRowAndColumnOrder) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> costs;
        std::size_t n;
        Assignment expected;
    };
    const Case cases[] = {
        {"diagonal", {1, 2, 2, 1}, 2, {0, 1}},
        {"all equal", {1, 1, 1, 1}, 2, {0, 1}},
        {"three by three", {4, 1, 3, 2, 0, 5, 3, 2, 2}, 3, {1, 0, 2}},
        {"empty", {}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hungarianAssignment(c.costs, c.n), c.expected) << c.name;
}

TEST(OptimalAssignmentTest, TheSolverFindsTheBruteForceOptimum) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> cost(0, 20);
    for (int trial = 0; trial < 50; ++trial) {
        const std::size_t n = 1 + static_cast<std::size_t>(trial % 5);
        std::vector<std::int64_t> costs(n * n);
        for (auto& c : costs)
            c = cost(random);
        std::vector<std::size_t> permutation(n);
        for (std::size_t i = 0; i < n; ++i)
            permutation[i] = i;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        do {
            std::int64_t total = 0;
            for (std::size_t r = 0; r < n; ++r)
                total += costs[r * n + permutation[r]];
            best = std::min(best, total);
        } while (std::next_permutation(permutation.begin(), permutation.end()));
        const auto assignment = hungarianAssignment(costs, n);
        std::int64_t total = 0;
        std::set<std::int64_t> columns;
        for (std::size_t r = 0; r < n; ++r) {
            total += costs[r * n + static_cast<std::size_t>(assignment[r])];
            columns.insert(assignment[r]);
        }
        EXPECT_EQ(total, best);
        EXPECT_EQ(columns.size(), n);
    }
}

TEST(OptimalAssignmentTest, ScoresAreMaximisedOverRealColumns) {
    const auto wide = maximumScoreAssignment({{0.9, 0.1, 0.2}, {0.3, 0.2, 0.8}});
    EXPECT_EQ(wide, (Assignment{0, 2}));
    const auto tall = maximumScoreAssignment({{0.9, 0.1}, {0.8, 0.2}, {0.1, 0.7}});
    EXPECT_EQ(std::count(tall.begin(), tall.end(), -1), 1);
    EXPECT_EQ(tall, (Assignment{0, -1, 1}));
    EXPECT_EQ(maximumScoreAssignment({{0.9, NAN}, {NAN, 0.8}}), (Assignment{0, 1}));
    const auto noFinite = maximumScoreAssignment({{NAN, INFINITY}, {NAN, NAN}});
    EXPECT_NE(noFinite[0], noFinite[1]);
    EXPECT_EQ(maximumScoreAssignment({}), Assignment{});
    EXPECT_EQ(maximumScoreAssignment({{}, {}}), (Assignment{-1, -1}));
}

}  // namespace
}  // namespace korvane::speech
