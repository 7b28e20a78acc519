#include "dictation/engines/remote_llm_probe.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "core/http/http_client.h"
#include "core/text/ascii_text.h"
#include "dictation/engines/openai_chat_protocol.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

constexpr std::array<std::string_view, 5> kContextLengthKeys{
    "n_ctx", "context_length", "max_context_length", "loaded_context_length",
    "max_position_embeddings"};
constexpr std::array<const char*, 3> kModelNameKeys{"id", "model", "name"};

HttpRequest probeRequest(HttpMethod method, std::string url,
                         const std::optional<std::string>& apiKey, Duration timeout) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.totalTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(timeout);
    if (apiKey && !apiKey->empty())
        request.headers.set("Authorization", "Bearer " + *apiKey);
    return request;
}

// A model list or a server's properties is a few kilobytes; a reply far beyond that answers
// neither question and is not read to its end, so a server that sends without end costs little.
constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;

// Performs `request`, keeping at most kMaxReplyBytes of the body; `tooLarge` tells when the
// transfer was stopped for a larger one.
Result<HttpResponse> performBounded(HttpClient& client, HttpRequest request,
                                    const CancellationToken& cancellation, bool& tooLarge) {
    std::string body;
    tooLarge = false;
    // Called on this thread, while perform() runs.
    request.onData = [&body, &tooLarge](std::span<const std::byte> chunk) {
        if (body.size() + chunk.size() > kMaxReplyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
        return true;
    };
    auto response = client.perform(request, cancellation);
    if (response)
        response->body = std::move(body);
    return response;
}

bool isContextLengthKey(std::string_view key) {
    const std::string lowered = asciiLowercased(key);
    for (const auto name : kContextLengthKeys) {
        if (lowered == name)
            return true;
        if (lowered.size() > name.size() && lowered.ends_with(name) &&
            lowered[lowered.size() - name.size() - 1] == '.')
            return true;
    }
    return false;
}

std::optional<std::int64_t> positiveDecimalText(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || negative ||
        value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

Result<RemoteModelListing> RemoteLLMProbe::listModels(HttpClient& client,
                                                      std::string_view rawBaseURL,
                                                      const std::optional<std::string>& apiKey,
                                                      Duration timeout,
                                                      const CancellationToken& cancellation) {
    const auto base = RemoteEndpoint{std::string(rawBaseURL)}.baseURL();
    if (!base)
        return fail(polishEngineError(PolishEngineError::notConfigured));
    const HttpRequest request = probeRequest(HttpMethod::Get, *base + "/models", apiKey, timeout);

    const auto start = std::chrono::steady_clock::now();
    bool tooLarge = false;
    auto response = performBounded(client, request, cancellation, tooLarge);
    const Duration elapsed = std::chrono::steady_clock::now() - start;
    if (tooLarge)
        return fail(polishEngineError(PolishEngineError::emptyResponse));
    if (!response)
        return fail(chatTransportError(response.error(), endpointHost(*base).value_or("")));

    const int status = response->status;
    if (status == 401 || status == 403)
        return fail(polishEngineError(PolishEngineError::unauthorized));
    if (status == 404)
        return fail(polishEngineError(PolishEngineError::modelNotAvailable));
    if (status < 200 || status > 299)
        return fail(httpStatusError(status));

    const auto reply = nlohmann::json::parse(response->body, nullptr, false);
    const auto notAList = [] { return fail(polishEngineError(PolishEngineError::emptyResponse)); };
    if (!reply.is_object())
        return notAList();
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_array())
        return notAList();
    RemoteModelListing listing{{}, elapsed};
    for (const auto& entry : *data) {
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string())
            return notAList();
        if (!id->get_ref<const std::string&>().empty())
            listing.ids.push_back(id->get<std::string>());
    }
    return listing;
}

std::optional<std::int64_t> RemoteLLMProbe::contextWindow(HttpClient& client,
                                                          std::string_view rawBaseURL,
                                                          std::string_view model,
                                                          const std::optional<std::string>& apiKey,
                                                          Duration timeout,
                                                          const CancellationToken& cancellation) {
    const auto root = RemoteEndpoint{std::string(rawBaseURL)}.serverRoot();
    if (!root)
        return std::nullopt;
    HttpRequest show = probeRequest(HttpMethod::Post, *root + "api/show", apiKey, timeout);
    show.headers.set("Content-Type", "application/json");
    show.body = nlohmann::json{{"model", std::string(model)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const HttpRequest requests[] = {
        probeRequest(HttpMethod::Get, *root + "props", apiKey, timeout),
        std::move(show),
        probeRequest(HttpMethod::Get, *root + "api/v0/models", apiKey, timeout),
    };
    for (const auto& request : requests) {
        if (cancellation.cancelled())
            return std::nullopt;
        bool tooLarge = false;
        const auto response = performBounded(client, request, cancellation, tooLarge);
        if (tooLarge || !response || response->status < 200 || response->status > 299)
            continue;
        const auto reply = nlohmann::json::parse(response->body, nullptr, false);
        if (!reply.is_object() && !reply.is_array())
            continue;
        if (const auto* entry = modelEntry(reply, model)) {
            if (const auto length = contextLength(*entry))
                return length;
        }
        if (const auto length = contextLength(reply))
            return length;
    }
    return std::nullopt;
}

const nlohmann::json* RemoteLLMProbe::modelEntry(const nlohmann::json& reply,
                                                 std::string_view model) {
    const nlohmann::json* list = nullptr;
    if (reply.is_object()) {
        const auto data = reply.find("data");
        if (data != reply.end() && data->is_array())
            list = &*data;
    } else if (reply.is_array()) {
        list = &reply;
    }
    if (!list)
        return nullptr;
    for (const auto& element : *list) {
        if (!element.is_object())
            continue;
        for (const char* key : kModelNameKeys) {
            const auto name = element.find(key);
            if (name != element.end() && name->is_string() &&
                name->get_ref<const std::string&>() == model)
                return &element;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> RemoteLLMProbe::contextLength(const nlohmann::json& value) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (!isContextLengthKey(key))
                continue;
            if (const auto length = positiveInteger(member))
                return length;
        }
        // The members of a JSON object are held in ascending key order.
        for (const auto& [key, member] : value.items()) {
            if (const auto length = contextLength(member))
                return length;
        }
        return std::nullopt;
    }
    if (value.is_array()) {
        for (const auto& element : value) {
            if (const auto length = contextLength(element))
                return length;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> RemoteLLMProbe::positiveInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number == 0 || number > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return std::int64_t(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number > 0 ? std::optional(number) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        // 2^63 is the first whole double beyond the range of a 64-bit integer.
        if (!std::isfinite(number) || number < 1 || number >= 9223372036854775808.0)
            return std::nullopt;
        return std::int64_t(number);
    }
    if (value.is_string())
        return positiveDecimalText(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace korvane
