#pragma once

// LocalTextGenerator: the on-device language model as the built-in engine asks it for text. It
// answers with the model's reply, trimmed and freed of reasoning blocks and preambles, or with no
// answer (the model could not be loaded, generation failed or ran out of time, the reply was
// empty, the input was over its budget). It never fails otherwise.
//
// Both calls may come from any thread; `reply` is called exactly once, on the generator's own
// executor (callers hop back to their own thread).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "dictation/polish/text_polish_engine.h"

namespace korvane {

// The token budget of generate(messages): estimatedChatTokens of the two messages, at most.
inline constexpr std::size_t kLocalChatTokenBudget = 6144;
// estimatedTokenCount of the system and the user message, with their framing.
std::size_t estimatedChatTokens(const ChatMessages& messages);

class LocalTextGenerator {
public:
    using Reply = std::function<void(std::optional<std::string>)>;

    virtual ~LocalTextGenerator() = default;

    // A chat of the system prompt and the input as the user message, within 30 seconds.
    virtual void generate(std::string systemPrompt, std::string input, Reply reply) = 0;
    // A chat of the two messages, within 90 seconds; no answer at once when they are estimated
    // above the token budget.
    virtual void generate(ChatMessages messages, Reply reply) = 0;
};

}  // namespace korvane
