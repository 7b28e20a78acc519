#pragma once

// RemoteModelTemplate: a built-in preset from which a new remote engine is filled in: a local
// agent (the Claude Code engine), a server program on this computer, or a cloud provider. The three
// lists are fixed; the edit view shows them as the groups "Local Agents", "Local Servers" and
// "Cloud Providers", in that order. Cloud addresses carry no "/v1": the endpoint's normalisation
// adds it (an OpenRouter entry is reached under /api/v1). Pure values, any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/engines/remote_model.h"

namespace korvane {

struct RemoteModelTemplate {
    std::string name;
    std::string host;
    std::int64_t port = 0;
    std::string exampleModel;  // a model name the server typically offers; empty when none
    bool requiresAPIKey = false;
    RemoteModelKind kind = RemoteModelKind::openAICompatible;

    bool operator==(const RemoteModelTemplate&) const = default;

    static std::span<const RemoteModelTemplate> localAgents();
    static std::span<const RemoteModelTemplate> localServers();
    static std::span<const RemoteModelTemplate> cloudProviders();

    // The preset with exactly this name (case-sensitive), searched in the order of the three
    // lists; none when no preset has it.
    static std::optional<RemoteModelTemplate> named(std::string_view name);
};

}  // namespace korvane
