#pragma once

// PassOutcome: what a selection pass (correction, translation) gives the coordinator: the new
// text, or a message for the user while the selection stays as it is. Passes return it as an
// optional value: no outcome means nothing to do or nothing changed, with no message. A plain
// value.

#include <string>

namespace korvane {

struct PassOutcome {
    enum class Kind { success, failure };

    Kind kind = Kind::success;
    // success: the text that replaces the selection; failure: the user-facing message.
    std::string text;

    static PassOutcome success(std::string text) { return {Kind::success, std::move(text)}; }
    static PassOutcome failure(std::string message) { return {Kind::failure, std::move(message)}; }

    bool operator==(const PassOutcome&) const = default;
};

}  // namespace korvane
