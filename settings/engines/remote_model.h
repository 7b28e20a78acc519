#pragma once

// RemoteModel: a remote engine the user configured beside the on-device model, either an
// OpenAI-compatible server or a Claude Code engine. The settings keep the list as one JSON array;
// engine choices name an entry by "remote:" and its id.
//
// JSON form: an object with the keys "id", "name", "host", "port", "contextWindow", "kind",
// "claude". Writing puts id (canonical upper-case UUID text), name, host, port and kind always,
// contextWindow and claude only when present. Reading treats every key as optional (null counts as
// absent) and fills defaults: a new random id, empty name, host "http://localhost", port 11434, no
// context window, kind openAICompatible, no Claude Code settings. A key of the wrong kind, an id
// that is no UUID or an unknown kind text fails the record.
//
// The Claude Code settings are kept as the JSON object they were stored as, carried unchanged
// through reading and writing; the Claude Code engine reads its fields itself.
//
// The API key of an entry never lives here: it is in the secret store under kRemoteModelKeyService
// and the id's canonical text; deleting an engine deletes its key there too. A plain value, safe to
// copy.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/boxed_json.h"
#include "core/result.h"
#include "core/uuid.h"
#include "settings/storage/json_data.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class RemoteModelKind { openAICompatible, claudeCode };

inline constexpr RawValueTable<RemoteModelKind, 2> kRemoteModelKindRawValues{{
    {RemoteModelKind::openAICompatible, "openAICompatible"},
    {RemoteModelKind::claudeCode, "claudeCode"},
}};

inline constexpr auto allRemoteModelKinds = allCasesIn(kRemoteModelKindRawValues);

constexpr std::string_view rawValue(RemoteModelKind kind) {
    return rawValueIn(kRemoteModelKindRawValues, kind);
}

constexpr std::optional<RemoteModelKind> remoteModelKindFromRawValue(std::string_view text) {
    return caseForRawValue(kRemoteModelKindRawValues, text);
}

// The secret-store service under which remote engines' API keys are kept, one item per engine,
// account = the engine id's canonical upper-case text.
inline constexpr std::string_view kRemoteModelKeyService = "app.korvane.remote-llm";

// The host of the local-server presets, used when a stored entry has none.
inline constexpr std::string_view kDefaultRemoteModelHost = "http://localhost";
inline constexpr std::int64_t kDefaultRemoteModelPort = 11434;

struct RemoteModel {
    Uuid id;
    std::string name;
    std::string host{kDefaultRemoteModelHost};
    std::int64_t port = kDefaultRemoteModelPort;
    std::optional<std::int64_t> contextWindow;
    RemoteModelKind kind = RemoteModelKind::openAICompatible;
    // The Claude Code settings as a JSON object, when present.
    std::optional<BoxedJson> claude;

    bool operator==(const RemoteModel&) const = default;
};

nlohmann::json toJson(const RemoteModel& model);
Result<RemoteModel> remoteModelFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<RemoteModel> {
    static nlohmann::json encode(const RemoteModel& model);
    static Result<RemoteModel> decode(const nlohmann::json& json);
};

}  // namespace korvane
