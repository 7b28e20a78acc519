#include "assistant/claude/claude_code_failure.h"

#include <array>
#include <optional>
#include <regex>
#include <vector>

#include "assistant/claude/claude_code_event.h"
#include "core/text/unicode_text.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

struct FailurePhrases {
    std::vector<std::string_view> phrases;
    PolishEngineError error;
};

const std::array<FailurePhrases, 5>& failureGroups() {
    static const std::array<FailurePhrases, 5> groups{{
        {{"not logged in", "please log in", "please run `claude`", "run /login",
          "authentication_error", "authentication failed", "invalid api key", "unauthorized",
          "oauth", "sign in", "log in to claude"},
         PolishEngineError::claudeCodeSignInRequired},
        {{"model_not_found", "not found: model", "unknown model"},
         PolishEngineError::modelNotAvailable},
        {{"rate_limit", "rate limit"}, PolishEngineError::claudeCodeRateLimited},
        {{"overloaded"}, PolishEngineError::claudeCodeOverloaded},
        {{"no response from api", "stream idle"}, PolishEngineError::claudeCodeNotResponding},
    }};
    return groups;
}

// The pieces of `text` between line feeds, empty pieces dropped.
std::vector<std::string_view> nonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto feed = text.find('\n');
        const auto line = text.substr(0, feed);
        if (!line.empty())
            lines.push_back(line);
        if (feed == std::string_view::npos)
            break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

}  // namespace

std::string claudeFailureText(std::string_view standardOutput, std::string_view standardError) {
    std::optional<std::string> resultText;
    std::string plainLines;
    for (const auto line : nonEmptyLines(standardOutput)) {
        const auto event = ClaudeCodeEvent::parse(line);
        if (const auto* result = std::get_if<ClaudeCodeResult>(&event.value);
            result && result->text)
            resultText = *result->text;
        else if (!trimmedBlanks(line).starts_with('{')) {
            plainLines += line;
            plainLines.push_back('\n');
        }
    }
    return std::string(standardError) + "\n" + plainLines + resultText.value_or("");
}

Error classifyClaudeFailure(std::string_view failureText) {
    const std::string lower = lowerCased(failureText);
    for (const auto& group : failureGroups()) {
        for (const auto phrase : group.phrases) {
            if (lower.find(phrase) != std::string::npos)
                return polishEngineError(group.error);
        }
    }
    const auto lines = nonEmptyLines(failureText);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto text = trimmedBlanks(*line);
        if (!text.empty())
            return underlyingError(std::string(text));
    }
    return polishEngineError(PolishEngineError::generationFailed);
}

std::string parseClaudeVersion(std::string_view versionOutput) {
    const auto lines = nonEmptyLines(versionOutput);
    if (lines.empty())
        return {};
    const std::string line(trimmedSpaceAndLines(lines.front()));
    static const std::regex version(R"(\d+\.\d+\.\d+)");
    std::smatch match;
    if (std::regex_search(line, match, version))
        return match.str();
    return line;
}

}  // namespace korvane
