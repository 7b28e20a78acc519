#pragma once

// What a failed `claude` run says, as the engine error the user reads: failureText() gathers the
// standard error, the plain (non-JSON) output lines and the last result text; classifyFailure()
// picks the error by phrases of the lower-cased text (sign-in first, then model, rate limit,
// overload, no response), else the last non-empty line as it stands, else generationFailed.
// parseClaudeVersion() reads "1.2.3" out of the first line of "--version" output, else that whole
// line. Pure functions, any thread.

#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

std::string claudeFailureText(std::string_view standardOutput, std::string_view standardError);
Error classifyClaudeFailure(std::string_view failureText);
std::string parseClaudeVersion(std::string_view versionOutput);

}  // namespace korvane
