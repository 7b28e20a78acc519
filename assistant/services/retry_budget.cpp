#include "assistant/services/retry_budget.h"

#include <algorithm>

namespace korvane {
namespace {

// A rejected budget under this is not halved but retried with the small-window budget.
constexpr std::int64_t kHalvingThreshold = 1024;
constexpr std::int64_t kSmallWindowBudget = 512;

}  // namespace

std::int64_t retryBudget(std::int64_t rejected, std::optional<std::int64_t> corrected) {
    const std::int64_t proposed =
        corrected.value_or(rejected < kHalvingThreshold ? kSmallWindowBudget : rejected / 2);
    if (proposed < rejected)
        return proposed;
    return std::max<std::int64_t>(rejected / 2, 1);
}

}  // namespace korvane
