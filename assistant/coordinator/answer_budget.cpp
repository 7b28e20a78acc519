#include "assistant/coordinator/answer_budget.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::int64_t kReplyTokens = 2048;
constexpr std::int64_t kFramingTokens = 16;
constexpr std::int64_t kSmallestBudget = 400;

}  // namespace

std::int64_t transcriptBudget(std::int64_t window, std::int64_t systemPromptTokens) {
    const std::int64_t reserve = window >= 2560 ? window / 10 : 256;
    return std::max(window - systemPromptTokens - kReplyTokens - reserve - kFramingTokens,
                    kSmallestBudget);
}

std::int64_t retryBudget(std::int64_t rejected, std::optional<std::int64_t> corrected) {
    const std::int64_t figure = corrected.value_or(rejected >= 1024 ? rejected / 2 : 512);
    return figure < rejected ? figure : rejected / 2;
}

}  // namespace korvane
