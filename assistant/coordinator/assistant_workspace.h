#pragma once

// AssistantWorkspace: where a conversation lives inside one coordinator: the conversation shown
// for a mode (on screen when it is the current mode, else stashed), a mode's conversation that
// keeps capturing while another is shown, or a conversation detached beside them, by its token.
// A dictionary key. Plain values, any thread.

#include <cstddef>
#include <functional>
#include <variant>

#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct AssistantWorkspace {
    struct Mode {
        AssistantMode mode = AssistantMode::liveAnswers;
        bool operator==(const Mode&) const = default;
    };
    struct Capturing {
        AssistantMode mode = AssistantMode::liveAnswers;
        bool operator==(const Capturing&) const = default;
    };
    struct Detached {
        Uuid token;
        bool operator==(const Detached&) const = default;
    };

    static AssistantWorkspace shown(AssistantMode mode) { return {Mode{mode}}; }
    static AssistantWorkspace capturing(AssistantMode mode) { return {Capturing{mode}}; }
    static AssistantWorkspace detached(Uuid token) { return {Detached{token}}; }

    std::variant<Mode, Capturing, Detached> place;

    bool operator==(const AssistantWorkspace&) const = default;
};

}  // namespace korvane

// The case number (0 mode, 1 capturing, 2 detached), then the mode's raw value or the token.
template <>
struct std::hash<korvane::AssistantWorkspace> {
    std::size_t operator()(const korvane::AssistantWorkspace& workspace) const noexcept;
};
