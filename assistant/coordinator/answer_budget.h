#pragma once

// The transcript budget of an answer, in estimated tokens: what is left of the engine's window W
// after the system prompt's estimate P, 2048 tokens for the reply, a reserve R (W / 10 from 2560
// on, else 256) and 16 for the framing; never below 400. And the smaller budget of the one retry
// after the engine rejected a prompt as too long. Pure functions, any thread.

#include <cstdint>
#include <optional>

namespace korvane {

std::int64_t transcriptBudget(std::int64_t window, std::int64_t systemPromptTokens);

// The budget of the retry after a rejection of `rejected`: the budget of the corrected window
// when there is one, else half the rejected budget from 1024 on, else 512; and whenever that
// figure is not below the rejected budget, half the rejected budget instead, so a retry never
// sends more than what was refused.
std::int64_t retryBudget(std::int64_t rejected, std::optional<std::int64_t> corrected);

}  // namespace korvane
