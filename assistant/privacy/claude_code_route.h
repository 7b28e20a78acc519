#pragma once

// ClaudeCodeRoute: where the runs of a Claude Code engine really go. The `claude` tool decides it
// from its environment: the program's own, over which the `env` objects of the tool's settings
// files are laid (user, project, local project, then the system-wide managed file, each stronger
// than the one before). A provider switch sends the runs to that platform; otherwise a base
// address sends them to that server (this computer when it is a loopback address); otherwise
// they go to Anthropic. The files are only read, the tool is never run, and nothing is contacted.
//
// Pure functions, any thread; settingsEnvironments() reads up to four small files.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assistant/privacy/engine_destination.h"

namespace korvane {

// The folder of the `claude` tool's system-wide managed settings on Linux.
inline constexpr std::string_view kClaudeCodeManagedSettingsFolder = "/etc/claude-code";

struct ClaudeCodeRoute {
    using Environment = std::map<std::string, std::string>;

    EngineDestination destination = EngineDestination::anthropic();
    // The host, or host ":" port, of the base address set for the tool; none without one.
    std::optional<std::string> server;

    bool operator==(const ClaudeCodeRoute&) const = default;

    // The variables that switch the tool to another platform, in the order they are tested, with
    // that platform's name.
    static const std::vector<std::pair<std::string, std::string>>& providerSwitches();

    // The `env` objects of the tool's settings files, weakest first: <home>/.claude/settings.json;
    // when `folder` is not empty <folder>/.claude/settings.json and
    // <folder>/.claude/settings.local.json; then <managedFolder>/managed-settings.json. The texts
    // are joined as given (no trimming, no "~" expansion). Files that give no object are left out.
    static std::vector<Environment> settingsEnvironments(
        std::string_view folder, std::string_view home,
        const std::filesystem::path& managedFolder =
            std::filesystem::path(kClaudeCodeManagedSettingsFolder));

    // The `env` object of one settings file, its members as text (strings as they are, numbers in
    // decimal, true as "1", false as "0", null as empty text, arrays and objects as compact JSON).
    // None when the file is missing, unreadable, not a regular file, larger than 1 MiB, not JSON,
    // or has no object under "env"; such a file is skipped without a word.
    static std::optional<Environment> environmentObject(const std::filesystem::path& path);

    // The route of `environment` with `settings` laid over it in their order.
    static ClaudeCodeRoute resolve(const Environment& environment,
                                   const std::vector<Environment>& settings);

    // The value of `name` trimmed of white space and line breaks; none when absent or empty.
    static std::optional<std::string> trimmedValue(std::string_view name,
                                                   const Environment& environment);
};

}  // namespace korvane
