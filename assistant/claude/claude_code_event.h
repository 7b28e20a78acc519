#pragma once

// ClaudeCodeEvent: one stream-JSON line of the `claude` tool, read: the session id of the run, a
// fragment of answer text, what a tool call is doing (a ready status text), the tool's own retry
// report, the closing result, a sign of life, or nothing of interest. Reading never fails: a
// malformed, unknown or wrongly typed line is `ignored`.
//
// ClaudeCodeRetry: the retry report, with its cause and the notice the user reads.
//
// Pure functions, any thread.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "assistant/claude/claude_code_result.h"

namespace korvane {

struct ClaudeCodeRetry {
    enum class Cause { noResponse, overloaded, rateLimited, failed };

    Cause cause = Cause::failed;
    std::optional<std::int64_t> attempt;
    std::optional<std::int64_t> maxRetries;
    std::optional<std::int64_t> status;

    bool operator==(const ClaudeCodeRetry&) const = default;

    // From the "api_retry" object.
    static ClaudeCodeRetry fromJson(const nlohmann::json& object);
    std::string message() const;
};

std::string_view rawValue(ClaudeCodeRetry::Cause cause);

struct ClaudeCodeEvent {
    struct Session {
        std::string id;
        bool operator==(const Session&) const = default;
    };
    struct TextDelta {
        std::string text;
        bool operator==(const TextDelta&) const = default;
    };
    struct Tool {
        std::string status;
        bool operator==(const Tool&) const = default;
    };
    struct Responding {
        bool operator==(const Responding&) const = default;
    };
    struct Ignored {
        bool operator==(const Ignored&) const = default;
    };

    std::variant<Ignored, Session, TextDelta, Tool, ClaudeCodeRetry, ClaudeCodeResult, Responding>
        value;

    bool operator==(const ClaudeCodeEvent&) const = default;

    static ClaudeCodeEvent parse(std::string_view line);

    // The status text of a call of `tool` with its `input` object (may be null).
    static std::string activity(std::string_view tool, const nlohmann::json& input);
    // "mcp__github__create_issue" reads "github · create issue"; other names stay as they are.
    static std::string toolLabel(std::string_view name);
    // Line breaks joined into blanks, then cut to `limit` characters at a blank, with "…".
    static std::string shortened(std::string_view text, std::size_t limit);
};

}  // namespace korvane
