#include "assistant/claude/claude_code_process.h"

#include <cmath>
#include <set>

#include "core/text/utf8_sequence.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/system/child_process.h"

namespace korvane {
namespace {

constexpr std::string_view kFirstByteTimeoutVariable = "CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS";
constexpr std::string_view kFirstByteTimeoutMilliseconds = "60000";

}  // namespace

std::map<std::string, std::string> ClaudeCodeProcess::environment(
    const std::map<std::string, std::string>& inherited, const std::filesystem::path& home) {
    auto variables = inherited;
    const std::string homeText = home.string();
    std::vector<std::string> folders{homeText + "/.local/bin", homeText + "/.claude/local",
                                     homeText + "/.bun/bin", "/opt/homebrew/bin", "/usr/local/bin"};
    if (const auto path = inherited.find("PATH"); path != inherited.end()) {
        std::string_view rest = path->second;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const auto piece = rest.substr(0, colon);
            if (!piece.empty())
                folders.emplace_back(piece);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* system : {"/usr/bin", "/bin", "/usr/sbin", "/sbin"})
        folders.emplace_back(system);

    std::set<std::string> seen;
    std::string joined;
    for (const auto& folder : folders) {
        if (!seen.insert(folder).second)
            continue;
        if (!joined.empty())
            joined.push_back(':');
        joined += folder;
    }
    variables["PATH"] = joined;
    variables.try_emplace(std::string(kFirstByteTimeoutVariable),
                          std::string(kFirstByteTimeoutMilliseconds));
    return variables;
}

Result<ClaudeCodeProcessOutput> ClaudeCodeProcess::run(
    const ClaudeCodeRunRequest& request, const CancellationToken& cancellation) const {
    platform::ChildProcessRequest child;
    child.executable = request.binary.string();
    child.arguments = request.arguments;
    if (request.workingDirectory)
        child.workingDirectory = request.workingDirectory->string();
    child.environment = environment(processes_.environment(), home_);
    child.input = request.input;
    const double seconds = std::isfinite(request.timeout.count())
                               ? std::max(0.0, request.timeout.count())
                               : 365.0 * 24 * 3600;
    child.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    if (request.onLine) {
        child.onLine = [&onLine = request.onLine](std::string_view line) {
            onLine(repairedUtf8(line));
        };
    }

    auto output = processes_.run(child, cancellation);
    if (!output) {
        const auto& code = output.error().code;
        if (code == platform::kChildTimedOut)
            return fail(polishEngineError(PolishEngineError::timedOut));
        if (code == platform::kChildCancelled)
            return fail(std::string(kClaudeRunCancelled), "The run was canceled.");
        if (code == platform::kChildArgumentsTooLong)
            return fail(polishEngineError(PolishEngineError::inputTooLong));
        return fail(polishEngineError(PolishEngineError::claudeCodeMissing));
    }
    return ClaudeCodeProcessOutput{repairedUtf8(output->standardOutput),
                                   repairedUtf8(output->standardError), output->status};
}

}  // namespace korvane
