#pragma once

// ClaudeCodeConfig: the settings of one `claude` tool engine, as kept in its remote model's
// "claude" object: the model ("opus5_5" or "sonnet5_5"), the effort and the working folder. Keys
// that are missing or not texts take the defaults (model "opus5_5", effort "medium", no folder);
// the other keys of the object belong to the settings pages and are not read here.
//
// sessionKey(): the model, the effort and the folder joined with "|". An agent session started
// under one key is resumed only while the engine still has the same key, so a changed model,
// effort or folder starts a new session. Plain value, any thread.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

struct RemoteModel;

struct ClaudeCodeConfig {
    std::string model = "opus5_5";
    std::string effort = "medium";
    std::string folder;

    bool operator==(const ClaudeCodeConfig&) const = default;

    static ClaudeCodeConfig fromJson(const nlohmann::json& json);
    // The configuration of a `claude` model that has one; none for any other model.
    static std::optional<ClaudeCodeConfig> of(const RemoteModel& model);

    std::string sessionKey() const;
};

}  // namespace korvane
