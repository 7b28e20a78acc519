// libFuzzer target for what the `claude` tool writes: the bytes are its output, read line by line
// as a run's stream (ClaudeCodeStream), as the probe's initial system line and server listing,
// and as a failed run's text. Nothing may crash or hang, and every connector tool id taken from
// it must keep to the tool's own grammar, since those ids go back to the tool as its list of
// allowed tools. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assistant/claude/claude_code_failure.h"
#include "assistant/claude/claude_code_probe.h"
#include "assistant/claude/claude_code_stream.h"
#include "assistant/claude/connector_tool.h"
#include "core/logger.h"

using namespace korvane;

namespace {

void checkToolIds(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        // Separators of the tool's list, patterns and blanks never get through.
        if (!ConnectorTool::parse(id) || id.find_first_of(",()* \t\r\n:\"'") != std::string::npos) {
            std::fprintf(stderr, "a tool id outside the grammar was taken: %s\n", id.c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMinimumLogLevel(LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view output(reinterpret_cast<const char*>(data), size);
    const SystemClock clock;
    ClaudeCodeStream stream(clock, [](const EngineActivityEvent&) {});
    std::string_view rest = output;
    while (!rest.empty()) {
        const auto feed = rest.find('\n');
        const std::string line(rest.substr(0, feed));
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
        stream.handleLine(line);
        if (const auto tools = ClaudeCodeProbe::initTools(line))
            checkToolIds(*tools);
    }
    checkToolIds(ClaudeCodeProbe::toolNames(output));
    for (const ConnectorServer& server : ClaudeCodeProbe::parseServers(output))
        (void)server.addCommand();
    (void)stream.snapshot();
    (void)classifyClaudeFailure(claudeFailureText(output, output));
    return 0;
}
