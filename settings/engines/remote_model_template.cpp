#include "settings/engines/remote_model_template.h"

#include <vector>

namespace korvane {
namespace {

using Kind = RemoteModelKind;

RemoteModelTemplate localServer(std::string name, std::int64_t port, std::string example = {}) {
    return {std::move(name),
            std::string(kDefaultRemoteModelHost),
            port,
            std::move(example),
            false,
            Kind::openAICompatible};
}

RemoteModelTemplate cloudProvider(std::string name, std::string host, std::string example) {
    return {std::move(name),       std::move(host), 443, std::move(example), true,
            Kind::openAICompatible};
}

}  // namespace

std::span<const RemoteModelTemplate> RemoteModelTemplate::localAgents() {
    static const std::vector<RemoteModelTemplate> presets{
        {"Claude Code CLI", "", 0, "Claude Code CLI", false, Kind::claudeCode},
    };
    return presets;
}

std::span<const RemoteModelTemplate> RemoteModelTemplate::localServers() {
    static const std::vector<RemoteModelTemplate> presets{
        localServer("Ollama", 11434, "llama3.1"),
        localServer("LM Studio", 1234),
        localServer("llama.cpp server", 8080),
        localServer("Jan", 1337),
        localServer("vLLM", 8000),
        localServer("LocalAI", 8080),
    };
    return presets;
}

std::span<const RemoteModelTemplate> RemoteModelTemplate::cloudProviders() {
    static const std::vector<RemoteModelTemplate> presets{
        cloudProvider("OpenAI", "https://api.openai.com", "gpt-4o-mini"),
        cloudProvider("OpenRouter", "https://openrouter.ai/api", "openai/gpt-4o-mini"),
        cloudProvider("Groq", "https://api.groq.com/openai", "llama-3.3-70b-versatile"),
        cloudProvider("Mistral", "https://api.mistral.ai", "mistral-small-latest"),
        cloudProvider("DeepSeek", "https://api.deepseek.com", "deepseek-chat"),
        cloudProvider("Together AI", "https://api.together.xyz",
                      "meta-llama/Llama-3.3-70B-Instruct-Turbo"),
        cloudProvider("xAI", "https://api.x.ai", "grok-3-mini"),
    };
    return presets;
}

std::optional<RemoteModelTemplate> RemoteModelTemplate::named(std::string_view name) {
    for (const auto list : {localAgents(), localServers(), cloudProviders()}) {
        for (const auto& preset : list) {
            if (preset.name == name)
                return preset;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
