#pragma once

// The transcript budget of the one retry after an engine rejected a prompt as longer than its
// context window. Pure function, any thread.

#include <cstdint>
#include <optional>

namespace korvane {

// The budget computed from a corrected context window when there is one; otherwise half the
// rejected budget, or 512 when the rejected budget was under 1024. A retry must ask for less than
// was rejected, so when that figure is not smaller than `rejected`, half of `rejected` is used
// (at least 1): a budget of 400 retries with 200, not 512.
std::int64_t retryBudget(std::int64_t rejected, std::optional<std::int64_t> corrected);

}  // namespace korvane
