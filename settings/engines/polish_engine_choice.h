#pragma once

// PolishEngineChoice: which engine serves a text task (clean-up, translation, the assistant's
// modes). The settings keep it as text: "builtin" for the on-device polish engine, or "remote:"
// followed by the canonical upper-case UUID text of a configured remote model. Any other text
// counts as the built-in engine. A plain value, safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/uuid.h"

namespace korvane {

struct PolishEngineChoice {
    // The remote model's id; none for the built-in engine.
    std::optional<Uuid> remoteID;

    bool operator==(const PolishEngineChoice&) const = default;

    static constexpr std::string_view kBuiltinID = "builtin";
    static constexpr std::string_view kRemotePrefix = "remote:";

    // "remote:" followed by a UUID (either letter case) gives that remote model; every other text
    // gives the built-in engine.
    static PolishEngineChoice fromID(std::string_view id);
    static PolishEngineChoice builtin() { return {}; }
    static PolishEngineChoice remote(const Uuid& id) { return {id}; }

    bool isBuiltin() const { return !remoteID; }
    // "builtin", or "remote:" and the id in canonical upper-case form.
    std::string id() const;
};

}  // namespace korvane
