#pragma once

// ClaudeCodeProbe: the health check of one Claude Code engine configuration. It runs the `claude`
// tool three times in the configured project folder: "--version"; a short stream-JSON run that
// asks the model to list its connector tools through the tool's own search tool (always with the
// Sonnet model, without the configured effort, folders, turn limit or grants); and "mcp list" for
// the connector servers registered with the tool. The health holds the version, the connector
// tools seen (in the run's initial system line and in its answer), the servers, the time of the
// stream-JSON run alone and its cost.
//
// Failures (PolishEngineError): no executable, or "--version" exits non-zero: claudeCodeMissing;
// the folder blank, gone or no directory: claudeCodeFolderMissing (before any run); the
// stream-JSON run exits non-zero or its result reports an error: as the tool's output classifies;
// no result line: emptyResponse; the runner's own failures (time limit, cancellation, no start)
// as it reports them. The server listing never fails the probe: it reads as no servers.
//
// probe() blocks: call it off the main thread. start() runs it on a thread of its own and posts
// `done` to the services' main queue. The parsers are pure functions, any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/claude/claude_code_engine.h"

namespace korvane {

struct ClaudeCodeHealth {
    std::string version;                            // may be empty
    std::vector<std::string> connectorTools;        // "mcp__" ids, distinct, sorted
    std::vector<ConnectorServer> connectedServers;  // every listed server, in the tool's order
    Duration latency{};                             // the stream-JSON run alone
    std::optional<double> costUSD;

    bool operator==(const ClaudeCodeHealth&) const = default;

    // The distinct servers among the connector tools that parse.
    std::size_t connectorServerCount() const;
};

class ClaudeCodeProbe {
public:
    // The time limit both callers give the stream-JSON run.
    static constexpr Duration kCheckLimit = std::chrono::seconds(150);
    static constexpr Duration kVersionLimit = std::chrono::seconds(20);
    static constexpr Duration kListingLimit = std::chrono::seconds(30);
    static constexpr std::string_view kListingPrompt =
        "Use ToolSearch to find every tool whose name begins with mcp__. Then list their exact "
        "full names, one per line, nothing else — no commentary. If there are none, reply NONE.";

    explicit ClaudeCodeProbe(ClaudeCodeServices services) : services_(std::move(services)) {}

    Result<ClaudeCodeHealth> probe(const ClaudeCodeConfig& config, Duration timeout,
                                   const CancellationToken& cancellation = {}) const;
    // `done` runs also after a cancellation, with the runner's cancellation error.
    void start(ClaudeCodeConfig config, Duration timeout,
               std::function<void(Result<ClaudeCodeHealth>)> done,
               CancellationToken cancellation = {}) const;

    // The servers of "mcp list" run in `folder`; empty when the run fails in any way.
    std::vector<ConnectorServer> listServers(const std::filesystem::path& binary,
                                             const std::filesystem::path& folder, Duration timeout,
                                             const CancellationToken& cancellation = {}) const;

    // The arguments of the stream-JSON run.
    static std::vector<std::string> listingArguments(ClaudeCodeModel model);
    static std::vector<ConnectorServer> parseServers(std::string_view output);
    // One line "name: address or command - status"; none for any other line.
    static std::optional<ConnectorServer> parseServer(std::string_view line);
    // The "mcp__" tools of the run's initial system line; none for any other line.
    static std::optional<std::vector<std::string>> initTools(std::string_view line);
    // Every connector tool id written anywhere in `text`, distinct and sorted.
    static std::vector<std::string> toolNames(std::string_view text);

private:
    ClaudeCodeServices services_;
};

}  // namespace korvane
