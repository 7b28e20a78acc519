#pragma once

// ClaudeCodeResult: the closing "result" line of a `claude` run: the answer text, the session id,
// whether the run failed, and its cost. Every key is optional, so any JSON object decodes; a key
// of the wrong type makes the line fail. Plain value, any thread.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

struct ClaudeCodeResult {
    std::optional<std::string> text;       // "result"
    std::optional<std::string> sessionID;  // "session_id"
    bool isError = false;                  // "is_error"
    std::optional<double> totalCostUSD;    // "total_cost_usd"

    bool operator==(const ClaudeCodeResult&) const = default;

    static std::optional<ClaudeCodeResult> fromJson(const nlohmann::json& object);
    // One line of output (trimmed of blanks first).
    static std::optional<ClaudeCodeResult> decode(std::string_view line);
    // The last line of a run's whole standard output that decodes; none when none does.
    static std::optional<ClaudeCodeResult> last(std::string_view standardOutput);
};

// `text` without blanks and tabs (but not line breaks) at either end.
std::string_view trimmedBlanks(std::string_view text);
// `text` without white space and line breaks at either end.
std::string_view trimmedSpaceAndLines(std::string_view text);

}  // namespace korvane
