#pragma once

// FocusOutcome: how a request to change the Focus mode ended, for the island's short message.
// Plain value, any thread.

#include <string>
#include <variant>

#include "tools/focus_mode.h"

namespace korvane {

struct FocusOutcome {
    struct On {
        std::string name;  // the mode now on, as the system names it
        bool operator==(const On&) const = default;
    };
    struct NotSetUp {
        FocusMode mode;  // the mode's helper shortcut is not set up; its settings were opened
        bool operator==(const NotSetUp&) const = default;
    };
    struct Missing {
        FocusMode mode;  // the system has no such mode
        bool operator==(const Missing&) const = default;
    };
    struct Off {
        bool operator==(const Off&) const = default;
    };
    struct NeedsHelper {
        bool operator==(const NeedsHelper&) const = default;
    };
    struct Failed {
        bool operator==(const Failed&) const = default;
    };
    struct Quiet {
        bool operator==(const Quiet&) const = default;
    };

    std::variant<On, NotSetUp, Missing, Off, NeedsHelper, Failed, Quiet> value;

    bool operator==(const FocusOutcome&) const = default;
};

}  // namespace korvane
