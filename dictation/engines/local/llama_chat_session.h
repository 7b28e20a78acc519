#pragma once

// LlamaChatSession: one GGUF language model loaded through llama.cpp with one context, holding a
// list of chat messages. A reply renders the messages and the user's text with the model's own
// chat template (ChatML when llama.cpp does not know the model's), decodes the prompt in batches
// and generates greedily (temperature 0) until an end-of-generation token or a full context, and
// gives the whole answer text. Every reply starts from an empty context: nothing of an earlier
// reply stays.
//
// Failures are Error values with a stable code and a message without file paths:
// "notGguf" / "unreadable" (the file is not a GGUF file, or cannot be read), "damaged" (its
// metadata or vocabulary do not read: checkGgufStructure, before llama.cpp sees the file),
// "loadFailed" (a truncated or damaged model, with llama.cpp's reason), "contextFailed",
// "llamaLibraryMissing";
// from reply: "promptTooLong", "templateFailed", "decodeFailed", "cancelled" and "timedOut".
//
// Not thread-safe: one thread at a time (the local polish engine's executor). The cancellation
// token and the deadline are read from llama.cpp's compute threads too (abort callback).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"

namespace korvane {

class LlamaLibrary;

struct LlamaSessionParameters {
    std::uint32_t contextLength = 8192;
    std::uint32_t batchSize = 2048;
    int threadCount = 2;
};

// One message of the chat: its role ("system", "user", "assistant") and its text.
struct LlamaChatTurn {
    std::string role;
    std::string content;

    bool operator==(const LlamaChatTurn&) const = default;
};

// When a reply must stop: the job's cancellation, and a deadline on the monotonic clock.
struct LlamaReplyLimits {
    CancellationToken cancellation;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

class LlamaChatSession {
public:
    static Result<std::unique_ptr<LlamaChatSession>> load(const LlamaLibrary& library,
                                                          const std::filesystem::path& modelFile,
                                                          LlamaSessionParameters parameters,
                                                          std::vector<LlamaChatTurn> messages);
    ~LlamaChatSession();
    LlamaChatSession(const LlamaChatSession&) = delete;
    LlamaChatSession& operator=(const LlamaChatSession&) = delete;

    void setMessages(std::vector<LlamaChatTurn> messages) { messages_ = std::move(messages); }
    const std::vector<LlamaChatTurn>& messages() const { return messages_; }

    // The whole greedy answer to `userText` after the message list (the list itself is kept as
    // it is). Stops early with "cancelled" or "timedOut", also in the middle of a decode.
    Result<std::string> reply(std::string_view userText, const LlamaReplyLimits& limits = {});

    // The prompt `userText` would be sent as: the messages and the text in the chat template,
    // followed by the start of the assistant's turn.
    Result<std::string> renderPrompt(std::string_view userText) const;

    std::uint32_t contextLength() const;

private:
    struct Handles;
    LlamaChatSession(const LlamaLibrary& library, std::unique_ptr<Handles> handles,
                     std::vector<LlamaChatTurn> messages);

    Result<std::vector<std::int32_t>> tokenize(const std::string& prompt) const;
    Result<void> decode(std::int32_t* tokens, std::int32_t count);
    std::string piece(std::int32_t token) const;
    static bool shouldAbort(void* session);

    const LlamaLibrary& library_;
    std::unique_ptr<Handles> handles_;
    std::vector<LlamaChatTurn> messages_;
    // The limits of the reply in progress; null between replies.
    const LlamaReplyLimits* activeLimits_ = nullptr;
};

}  // namespace korvane
