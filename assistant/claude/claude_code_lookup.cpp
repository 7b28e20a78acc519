#include "assistant/claude/claude_code_lookup.h"

#include <unistd.h>

#include "assistant/claude/claude_code_process.h"
#include "assistant/claude/claude_code_result.h"
#include "platform/system/child_process.h"

namespace korvane {
namespace {

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::filesystem::path> ClaudeCodeLookup::candidatePaths() const {
    const std::string home = home_.string();
    return {home + "/.local/bin/claude", home + "/.claude/local/claude", home + "/.bun/bin/claude",
            "/opt/homebrew/bin/claude", "/usr/local/bin/claude"};
}

std::optional<std::filesystem::path> ClaudeCodeLookup::resolveBinary(
    const std::optional<std::string>& configuredPath) const {
    if (configuredPath && !trimmedSpaceAndLines(*configuredPath).empty() &&
        isExecutableFile(*configuredPath))
        return std::filesystem::path(*configuredPath);
    for (const auto& candidate : candidatePaths()) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return loginShellBinary();
}

bool ClaudeCodeLookup::isInstalled() const {
    return resolveBinary(std::nullopt).has_value();
}

std::optional<std::filesystem::path> ClaudeCodeLookup::loginShellBinary() const {
    ClaudeCodeProcess process(processes_, home_);
    ClaudeCodeRunRequest request;
    request.binary = processes_.loginShell();
    request.arguments = {"-lc", "command -v claude"};
    request.timeout = shellTimeout_;
    const auto output = process.run(request);
    if (!output)
        return std::nullopt;
    const std::string path(trimmedSpaceAndLines(output->standardOutput));
    if (path.empty() || !isExecutableFile(path))
        return std::nullopt;
    return std::filesystem::path(path);
}

}  // namespace korvane
