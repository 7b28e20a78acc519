#include "assistant/coordinator/answering/answer_budget.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::int64_t kReplyTokens = 2048;
constexpr std::int64_t kFramingTokens = 16;
constexpr std::int64_t kSmallestBudget = 400;

}  // namespace

std::int64_t transcriptBudget(std::int64_t window, std::int64_t systemPromptTokens) {
    return std::max(
        window - systemPromptTokens - kReplyTokens - windowReserve(window) - kFramingTokens,
        kSmallestBudget);
}

std::int64_t windowReserve(std::int64_t window) {
    return window >= 2560 ? window / 10 : 256;
}

}  // namespace korvane
