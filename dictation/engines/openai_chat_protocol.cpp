#include "dictation/engines/openai_chat_protocol.h"

#include <openssl/evp.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/text/ascii_text.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "dictation/engines/model_output.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

constexpr std::int64_t kBudgetCeiling = 8192;

std::string base64(std::string_view bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    encoded.resize(static_cast<std::size_t>(length));
    return encoded;
}

// The size after `marker` in `lower`: within the 32 characters that follow it, the first run of
// numeric characters, when it is ASCII digits that make a number above 0.
std::optional<std::int64_t> sizeAfter(std::string_view lower, std::string_view marker) {
    const auto at = lower.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(lower.data());
    const auto length = static_cast<int32_t>(lower.size());
    auto index = static_cast<int32_t>(at + marker.size());
    std::string run;
    bool inRun = false;
    for (int characters = 0; characters < 32 && index < length; ++characters) {
        UChar32 scalar = 0;
        const int32_t start = index;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
        const bool numeric = u_getNumericValue(scalar) != U_NO_NUMERIC_VALUE;
        if (!numeric) {
            if (inRun)
                break;
            continue;
        }
        inRun = true;
        run.append(
            lower.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(index - start)));
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (run.empty() || error != std::errc() || end != run.data() + run.size() || value <= 0)
        return std::nullopt;
    return value;
}

// A reply sent as server-sent events, although the request asked for one whole reply: its type
// says so, or its body is made of "data:" lines. Reading only its pieces would give a partial
// answer, so the whole reply is refused instead.
bool isEventStream(const HttpResponse& response) {
    const auto type = response.headers.value("Content-Type");
    if (type && lowerCased(*type).find("text/event-stream") != std::string::npos)
        return true;
    const auto start = response.body.find_first_not_of(" \t\r\n");
    return start != std::string::npos && response.body.compare(start, 5, "data:") == 0;
}

}  // namespace

std::string encodeChatRequest(const ChatRequestBody& body) {
    nlohmann::json user;
    if (body.images.empty()) {
        user = body.messages.user;
    } else {
        user = nlohmann::json::array();
        for (const auto& image : body.images) {
            user.push_back(
                {{"type", "image_url"},
                 {"image_url", {{"url", "data:image/jpeg;base64," + base64(image.bytes)}}}});
        }
        user.push_back({{"type", "text"}, {"text", body.messages.user}});
    }
    const nlohmann::json request = {
        {"model", body.model},
        {"messages", nlohmann::json::array({{{"role", "system"}, {"content", body.messages.system}},
                                            {{"role", "user"}, {"content", user}}})},
        {"temperature", body.temperature},
        {"stream", false},
        {"max_tokens", body.maxTokens},
    };
    // Invalid UTF-8 in the user's text is replaced rather than failing the whole job.
    return request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int64_t replyBudget(std::optional<std::int64_t> contextWindow, std::int64_t promptTokens,
                         std::size_t userCharacters) {
    if (!contextWindow) {
        return std::min<std::int64_t>(2048 + (2 * static_cast<std::int64_t>(userCharacters)) / 3,
                                      kBudgetCeiling);
    }
    const std::int64_t window = std::max<std::int64_t>(*contextWindow, 1024);
    const std::int64_t reserve = *contextWindow < 2560 ? 128 : window / 20;
    return std::clamp<std::int64_t>(window - promptTokens - reserve, 512, kBudgetCeiling);
}

std::optional<std::optional<std::int64_t>> contextOverflowInBody(std::string_view body) {
    if (!isValidUtf8(body))
        return std::nullopt;
    const std::string lower = lowerCased(body);
    constexpr std::array<std::string_view, 9> markers{"context length",
                                                      "context window",
                                                      "n_ctx",
                                                      "maximum context",
                                                      "too many tokens",
                                                      "prompt is too long",
                                                      "exceeds the maximum",
                                                      "reduce the length of the messages",
                                                      "context_length_exceeded"};
    const bool matches = std::any_of(markers.begin(), markers.end(), [&](std::string_view marker) {
        return lower.find(marker) != std::string::npos;
    });
    if (!matches)
        return std::nullopt;
    for (std::size_t index = 0; index < 5; ++index) {
        if (const auto size = sizeAfter(lower, markers[index]))
            return std::optional<std::int64_t>(*size);
    }
    return std::optional<std::int64_t>();
}

Result<std::string> chatReplyText(const HttpResponse& response) {
    const int status = response.status;
    if (status == 401 || status == 403)
        return fail(polishEngineError(PolishEngineError::unauthorized));
    if (status == 404)
        return fail(polishEngineError(PolishEngineError::modelNotAvailable));
    if (status < 200 || status > 299) {
        if (const auto limit = contextOverflowInBody(response.body))
            return fail(contextOverflowError(*limit));
        return fail(httpStatusError(status));
    }
    if (isEventStream(response))
        return fail(polishEngineError(PolishEngineError::streamedReply));
    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
    const auto empty = [] { return fail(polishEngineError(PolishEngineError::emptyResponse)); };
    if (!reply.is_object() || !reply.contains("choices") || !reply["choices"].is_array() ||
        reply["choices"].empty() || !reply["choices"][0].is_object())
        return empty();
    const auto& choice = reply["choices"][0];
    if (!choice.contains("message") || !choice["message"].is_object())
        return empty();
    const auto& message = choice["message"];
    std::string content;
    if (message.contains("content") && message["content"].is_string())
        content = message["content"].get<std::string>();
    else if (message.contains("content") && !message["content"].is_null())
        return empty();
    if (auto cleaned = cleanModelOutput(content))
        return std::move(*cleaned);
    const bool outOfTokens = choice.contains("finish_reason") &&
                             choice["finish_reason"].is_string() &&
                             choice["finish_reason"].get<std::string>() == "length";
    return fail(polishEngineError(outOfTokens ? PolishEngineError::reasoningExhaustedTokens
                                              : PolishEngineError::emptyResponse));
}

Error chatTransportError(const Error& error, std::string_view host) {
    if (error.code == "timeout")
        return polishEngineError(PolishEngineError::timedOut);
    if (error.code == "no-network") {
        if (isLocalNetworkHost(host))
            return localNetworkUnreachableError(host);
        return polishEngineError(PolishEngineError::serverUnreachable);
    }
    if (error.code == "connection")
        return polishEngineError(PolishEngineError::serverUnreachable);
    return underlyingError(error.message);
}

}  // namespace korvane
