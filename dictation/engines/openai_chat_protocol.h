#pragma once

// The OpenAI chat-completions exchange of OpenAICompatibleEngine as pure functions: the request
// body, the reply budget, and what a reply or a transport failure means as a PolishEngineError.
// Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/http_response.h"
#include "core/result.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

struct ChatRequestBody {
    std::string model;
    ChatMessages messages;
    // JPEG images, sent before the user text as data URLs.
    std::vector<EngineImage> images;
    double temperature = 0;
    std::int64_t maxTokens = 0;
};

// The JSON text of a chat request (not streamed).
std::string encodeChatRequest(const ChatRequestBody& body);

// max_tokens: with a known window W, max(W, 1024) less the prompt and a reserve (128 below 2560,
// else a twentieth), within 512..8192; without one, 2048 + 2/3 of the user text's characters, at
// most 8192.
std::int64_t replyBudget(std::optional<std::int64_t> contextWindow, std::int64_t promptTokens,
                         std::size_t userCharacters);

// Whether an error body names a context-length problem, and the size it names (none inside when
// no size is given).
std::optional<std::optional<std::int64_t>> contextOverflowInBody(std::string_view body);

// The answer of a reply: the first choice's content through cleanModelOutput, or the failure the
// status or body stands for. A reply streamed as server-sent events is refused whole
// (streamedReply), never read in part.
Result<std::string> chatReplyText(const HttpResponse& response);

// The failure a transport error of the HTTP client stands for; `host` is the server's host.
Error chatTransportError(const Error& error, std::string_view host);

}  // namespace korvane
