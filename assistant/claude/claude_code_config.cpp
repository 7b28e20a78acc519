#include "assistant/claude/claude_code_config.h"

#include <nlohmann/json.hpp>

#include "settings/remote_model.h"

namespace korvane {
namespace {

void readText(const nlohmann::json& json, const char* key, std::string& into) {
    const auto found = json.find(key);
    if (found != json.end() && found->is_string())
        into = found->get<std::string>();
}

}  // namespace

ClaudeCodeConfig ClaudeCodeConfig::fromJson(const nlohmann::json& json) {
    ClaudeCodeConfig config;
    if (!json.is_object())
        return config;
    readText(json, "model", config.model);
    readText(json, "effort", config.effort);
    readText(json, "folder", config.folder);
    return config;
}

std::optional<ClaudeCodeConfig> ClaudeCodeConfig::of(const RemoteModel& model) {
    if (model.kind != RemoteModelKind::claudeCode || !model.claude)
        return std::nullopt;
    return fromJson(*model.claude);
}

std::string ClaudeCodeConfig::sessionKey() const {
    return model + "|" + effort + "|" + folder;
}

}  // namespace korvane
