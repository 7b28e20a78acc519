#include "assistant/privacy/claude_code_route.h"

#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/files/store_file.h"
#include "core/text/unicode_text.h"
#include "core/http/url.h"
#include "dictation/engines/remote_endpoint.h"

namespace korvane {
namespace {

// Settings files are a few hundred bytes; anything far larger is not one worth reading.
constexpr std::size_t kClaudeSettingsSizeLimit = kMebibyte;

std::string claudeEnvironmentText(const nlohmann::json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_null())
        return {};
    return value.dump();
}

bool claudeSwitchIsOn(const ClaudeCodeRoute::Environment& merged, const std::string& name) {
    const auto value = ClaudeCodeRoute::trimmedValue(name, merged);
    if (!value)
        return false;
    const std::string lower = lowerCased(*value);
    return lower != "0" && lower != "false" && lower != "no";
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ClaudeCodeRoute::providerSwitches() {
    static const std::vector<std::pair<std::string, std::string>> switches{
        {"CLAUDE_CODE_USE_BEDROCK", std::string(kAmazonBedrockName)},
        {"CLAUDE_CODE_USE_VERTEX", std::string(kGoogleVertexName)},
        {"CLAUDE_CODE_USE_FOUNDRY", std::string(kMicrosoftFoundryName)},
    };
    return switches;
}

std::vector<ClaudeCodeRoute::Environment> ClaudeCodeRoute::settingsEnvironments(
    std::string_view folder, std::string_view home, const std::filesystem::path& managedFolder) {
    std::vector<std::filesystem::path> candidates{std::string(home) + "/.claude/settings.json"};
    if (!folder.empty()) {
        candidates.emplace_back(std::string(folder) + "/.claude/settings.json");
        candidates.emplace_back(std::string(folder) + "/.claude/settings.local.json");
    }
    candidates.push_back(managedFolder / "managed-settings.json");

    std::vector<Environment> environments;
    for (const auto& path : candidates) {
        if (auto environment = environmentObject(path))
            environments.push_back(std::move(*environment));
    }
    return environments;
}

std::optional<ClaudeCodeRoute::Environment> ClaudeCodeRoute::environmentObject(
    const std::filesystem::path& path) {
    auto text = readFile(path, kClaudeSettingsSizeLimit);
    if (!text)
        return std::nullopt;
    auto json = parseJson(*text);
    if (!json || !json->is_object())
        return std::nullopt;
    const auto env = json->find("env");
    if (env == json->end() || !env->is_object())
        return std::nullopt;
    Environment environment;
    for (const auto& [name, value] : env->items())
        environment[name] = claudeEnvironmentText(value);
    return environment;
}

std::optional<std::string> ClaudeCodeRoute::trimmedValue(std::string_view name,
                                                         const Environment& environment) {
    const auto found = environment.find(std::string(name));
    if (found == environment.end())
        return std::nullopt;
    std::string value = trimmedWhitespace(found->second);
    if (value.empty())
        return std::nullopt;
    return value;
}

ClaudeCodeRoute ClaudeCodeRoute::resolve(const Environment& environment,
                                         const std::vector<Environment>& settings) {
    Environment merged = environment;
    for (const auto& layer : settings) {
        for (const auto& [name, value] : layer)
            merged[name] = value;
    }
    for (const auto& [name, provider] : providerSwitches()) {
        if (claudeSwitchIsOn(merged, name))
            return {EngineDestination::server(provider), std::nullopt};
    }
    const auto base = trimmedValue("ANTHROPIC_BASE_URL", merged);
    if (!base)
        return {EngineDestination::anthropic(), std::nullopt};

    const auto address = RemoteEndpoint{*base}.baseURL();
    const auto parts = address ? urlParts(*address) : std::nullopt;
    if (!parts || parts->host.empty())
        return {EngineDestination::server(*base), *base};
    std::string server = parts->host;
    if (parts->port)
        server += ":" + *parts->port;
    if (RemoteEndpoint::isLoopback(*base))
        return {EngineDestination::thisMac(), server};
    return {EngineDestination::server(parts->host), server};
}

}  // namespace korvane
