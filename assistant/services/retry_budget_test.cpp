#include "assistant/services/retry_budget.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(RetryBudgetTest, TheRetryNeverAsksForMoreThanWasRejected) {
    struct Case {
        std::int64_t rejected;
        std::optional<std::int64_t> corrected;
        std::int64_t expected;
    };
    const Case cases[] = {
        // Halved, or 512 under 1024.
        {5000, std::nullopt, 2500},
        {1024, std::nullopt, 512},
        {800, std::nullopt, 512},
        {600, std::nullopt, 512},
        // 512 would be more than the rejected 400 (the smallest first budget): half instead.
        {400, std::nullopt, 200},
        {512, std::nullopt, 256},
        {1, std::nullopt, 1},
        // A corrected window's budget, unless it is no smaller.
        {8000, 4624, 4624},
        {5000, 1111, 1111},
        {300, 400, 150},
        {3000, 5000, 1500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(retryBudget(c.rejected, c.corrected), c.expected)
            << c.rejected << " " << c.corrected.value_or(-1);
}

}  // namespace
}  // namespace korvane
