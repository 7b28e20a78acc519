#pragma once

// ClaudeCodeLookup: finds the `claude` executable: the configured path when it is not blank and
// names an executable file, else the first executable of the five install places, else what the
// user's login shell answers to "command -v claude" (an executable path only; an alias or
// function counts as not found). The shell runs with "-lc", no input and a time limit. Blocks
// while the shell runs: call it off the main thread. Any thread.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

namespace platform {
class ChildProcesses;
}

class ClaudeCodeLookup {
public:
    ClaudeCodeLookup(platform::ChildProcesses& processes, std::filesystem::path home,
                     std::chrono::milliseconds shellTimeout = std::chrono::seconds(10))
        : processes_(processes), home_(std::move(home)), shellTimeout_(shellTimeout) {}

    std::vector<std::filesystem::path> candidatePaths() const;
    std::optional<std::filesystem::path> resolveBinary(
        const std::optional<std::string>& configuredPath) const;
    // Found without a configured path.
    bool isInstalled() const;
    std::optional<std::filesystem::path> loginShellBinary() const;

private:
    platform::ChildProcesses& processes_;
    std::filesystem::path home_;
    std::chrono::milliseconds shellTimeout_;
};

}  // namespace korvane
