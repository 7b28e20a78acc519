#include "assistant/coordinator/answering/answer_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "assistant/services/retry_budget.h"

namespace korvane {
namespace {

TEST(AnswerBudgetTest, TheRetryNeverSendsMoreThanWasRejected) {
    const struct {
        std::int64_t rejected;
        std::optional<std::int64_t> corrected;
        std::int64_t expected;
    } cases[] = {
        {20000, transcriptBudget(8000, 512), 4624},  // a reported window of 8000
        {20000, transcriptBudget(4096, 512), 1111},  // no window reported, none stored
        {5000, transcriptBudget(1500, 512), 400},    // a stored 3000 halved
        {5000, std::nullopt, 2500},                  // nothing corrected: halved
        {800, std::nullopt, 512},                    // small budgets become 512
        // A corrected figure not below the rejected budget would send more than was refused.
        {1000, transcriptBudget(4096, 512), 500},
        {400, std::nullopt, 200},
        {512, std::nullopt, 256},
    };
    for (const auto& example : cases)
        EXPECT_EQ(retryBudget(example.rejected, example.corrected), example.expected)
            << example.rejected;
    EXPECT_EQ(transcriptBudget(8192, 1000), 8192 - 1000 - 2048 - 819 - 16);
    EXPECT_EQ(transcriptBudget(3000, 0), 3000 - 2048 - 300 - 16);
    EXPECT_EQ(transcriptBudget(1024, 0), 400);
}

}  // namespace
}  // namespace korvane
