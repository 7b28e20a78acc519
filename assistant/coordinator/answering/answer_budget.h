#pragma once

// The transcript budget of an answer, in estimated tokens: what is left of the engine's window W
// after the system prompt's estimate P, 2048 tokens for the reply, a reserve R (W / 10 from 2560
// on, else 256) and 16 for the framing; never below 400. Pure function, any thread.

#include <cstdint>

namespace korvane {

std::int64_t transcriptBudget(std::int64_t window, std::int64_t systemPromptTokens);

// The reserve a window keeps beside the prompt and the reply: W / 10 from 2560 on, else 256.
std::int64_t windowReserve(std::int64_t window);

}  // namespace korvane
