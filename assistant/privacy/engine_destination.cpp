#include "assistant/privacy/engine_destination.h"

#include "settings/engines/remote_model_template.h"

namespace korvane {

std::optional<std::string> EngineDestination::recipientName() const {
    switch (kind) {
        case Kind::server:
            return name;
        case Kind::anthropic:
            return std::string("Anthropic");
        case Kind::thisMac:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string EngineDestination::shortName() const {
    switch (kind) {
        case Kind::thisMac:
            return "this computer";
        case Kind::anthropic:
            return "Anthropic";
        case Kind::server:
            break;
    }
    for (const auto& preset : RemoteModelTemplate::cloudProviders()) {
        if (preset.name == name)
            return name;
    }
    if (name == kAmazonBedrockName || name == kGoogleVertexName || name == kMicrosoftFoundryName)
        return name;
    return "remote server";
}

}  // namespace korvane
