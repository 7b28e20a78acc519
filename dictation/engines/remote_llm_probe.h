#pragma once

// RemoteLLMProbe: the two checks the settings run against an OpenAI-compatible server before the
// user saves it. listModels() asks the model-list route ("models" under the base address) to prove
// that the address, the key and the server work; contextWindow() then asks three routes of popular
// local servers in turn (the llama.cpp server's "props", Ollama's "api/show", LM Studio's
// "api/v0/models", each under the server root) for the model's context length, so that the user
// need not type it. Every request carries the time limit and, when the key is not empty,
// "Authorization: Bearer " and the key exactly as given. Nothing is kept between calls.
//
// Both block on the HTTP client until their replies are in: call them from a worker, never the
// main queue. Calls may overlap.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/result.h"

namespace korvane {

class HttpClient;

struct RemoteModelListing {
    std::vector<std::string> ids;  // in the reply's order, empty ids left out, duplicates kept
    Duration elapsed{};            // from sending the request to its reply, monotonic
};

struct RemoteLLMProbe {
    // The ids the server offers. Fails with a PolishEngineError: notConfigured for a text that
    // does not normalise (nothing is sent), the transport failure's case, unauthorized (401, 403),
    // modelNotAvailable (404), httpStatus, or emptyResponse for a reply that is no model list.
    static Result<RemoteModelListing> listModels(HttpClient& client, std::string_view rawBaseURL,
                                                 const std::optional<std::string>& apiKey,
                                                 Duration timeout,
                                                 const CancellationToken& cancellation = {});

    // The model's context window as the server reports it; none when no route tells it (or the
    // text has no server root, in which case nothing is sent). Never fails.
    static std::optional<std::int64_t> contextWindow(HttpClient& client,
                                                     std::string_view rawBaseURL,
                                                     std::string_view model,
                                                     const std::optional<std::string>& apiKey,
                                                     Duration timeout,
                                                     const CancellationToken& cancellation = {});

    // The entry of `model` in a reply's list ("data" of an object, or the reply itself when it is
    // a list): the first object whose "id", "model" or "name" (checked in that order) is exactly
    // the model's name.
    static const nlohmann::json* modelEntry(const nlohmann::json& reply, std::string_view model);
    // A context length anywhere in `value`: first a key of the object itself that is (or ends
    // with "." and) one of n_ctx, context_length, max_context_length, loaded_context_length,
    // max_position_embeddings, in any case; then the values of its keys in ascending order, and
    // the elements of a list in order, searched the same way.
    static std::optional<std::int64_t> contextLength(const nlohmann::json& value);
    // A positive whole number: an integer, the integer part of a real number, or a decimal text
    // with an optional sign and nothing else; zero, negatives and anything else give none, and so
    // does a real number beyond the range of 64-bit integers.
    static std::optional<std::int64_t> positiveInteger(const nlohmann::json& value);
};

}  // namespace korvane
