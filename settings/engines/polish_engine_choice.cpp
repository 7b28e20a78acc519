#include "settings/engines/polish_engine_choice.h"

namespace korvane {

PolishEngineChoice PolishEngineChoice::fromID(std::string_view id) {
    if (!id.starts_with(kRemotePrefix))
        return builtin();
    if (auto uuid = Uuid::parse(id.substr(kRemotePrefix.size())))
        return remote(*uuid);
    return builtin();
}

std::string PolishEngineChoice::id() const {
    if (!remoteID)
        return std::string(kBuiltinID);
    return std::string(kRemotePrefix) + remoteID->toString();
}

}  // namespace korvane
