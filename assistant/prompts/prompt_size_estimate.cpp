#include "assistant/prompts/prompt_size_estimate.h"

namespace korvane {

std::int64_t estimatedTokenCount(std::span<const std::string> texts) {
    std::int64_t total = 0;
    for (const std::string& text : texts)
        total += estimatedTokenCount(text) + 8;
    return total;
}

}  // namespace korvane
