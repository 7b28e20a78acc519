#pragma once

// ClaudeCodeProcess: runs the `claude` tool, or any other outside command-line tool, as a child
// process through the platform's ChildProcesses: arguments as a list (no shell), the question on
// standard input, both outputs collected and decoded as UTF-8 (bad bytes become U+FFFD), standard
// output also handed to `onLine` line by line while the tool runs, on the thread that called
// run(). run() blocks; call it off the main thread.
//
// The child's environment is the program's own with PATH rebuilt (the tool folders first, then
// the inherited entries, then the system folders, each once) and
// CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS set to "60000" unless already set.
//
// Failures are PolishEngineErrors: the tool cannot start: claudeCodeMissing; arguments or
// environment beyond the system's limits: inputTooLong (nothing started); the time limit:
// timedOut (checked first); the token cancelled: an Error with code kClaudeRunCancelled. A
// non-zero exit is no failure here: callers judge `status`.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"

namespace korvane {

namespace platform {
class ChildProcesses;
}

inline constexpr std::string_view kClaudeRunCancelled = "cancelled";

struct ClaudeCodeProcessOutput {
    std::string standardOutput;
    std::string standardError;
    int status = 0;
};

struct ClaudeCodeRunRequest {
    std::filesystem::path binary;
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> workingDirectory;  // none: the program's own folder
    std::optional<std::string> input;
    std::chrono::duration<double> timeout{300};
    std::function<void(const std::string& line)> onLine;  // none: nothing handed over early
};

class ClaudeCodeProcess {
public:
    ClaudeCodeProcess(platform::ChildProcesses& processes, std::filesystem::path home)
        : processes_(processes), home_(std::move(home)) {}

    Result<ClaudeCodeProcessOutput> run(const ClaudeCodeRunRequest& request,
                                        const CancellationToken& cancellation = {}) const;

    // The environment a child gets, made from `inherited`.
    static std::map<std::string, std::string> environment(
        const std::map<std::string, std::string>& inherited, const std::filesystem::path& home);

private:
    platform::ChildProcesses& processes_;
    std::filesystem::path home_;
};

}  // namespace korvane
