#include "assistant/claude/claude_code_process.h"

#include <gtest/gtest.h>

#include "dictation/polish/polish_engine_error.h"
#include "platform/sim/system/child_process_sim.h"

namespace korvane {
namespace {

using Environment = std::map<std::string, std::string>;

TEST(ClaudeCodeProcessTest, PathPutsTheToolFoldersFirstAndEveryFolderOnce) {
    const auto environment = ClaudeCodeProcess::environment(
        {{"PATH", "/usr/bin::/opt/homebrew/bin"}, {"LANG", "de_DE.UTF-8"}}, "/home/ana");
    EXPECT_EQ(environment.at("PATH"),
              "/home/ana/.local/bin:/home/ana/.claude/local:/home/ana/.bun/bin:"
              "/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin");
    EXPECT_EQ(environment.at("LANG"), "de_DE.UTF-8");
    EXPECT_EQ(environment.at("CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS"), "60000");

    const auto withoutPath = ClaudeCodeProcess::environment({}, "/h");
    EXPECT_EQ(withoutPath.at("PATH"),
              "/h/.local/bin:/h/.claude/local:/h/.bun/bin:/opt/homebrew/bin:/usr/local/bin:"
              "/usr/bin:/bin:/usr/sbin:/sbin");

    const auto kept =
        ClaudeCodeProcess::environment({{"CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS", ""}}, "/h");
    EXPECT_EQ(kept.at("CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS"), "");
}

TEST(ClaudeCodeProcessTest, ARunPassesTheRequestAndRepairsTheOutput) {
    platform::ChildProcessesSim processes;
    processes.setEnvironment({{"PATH", "/usr/bin"}, {"HOME", "/home/ana"}});
    processes.answerWith([](const platform::ChildProcessRequest& request,
                            const CancellationToken&) -> Result<platform::ChildProcessOutput> {
        request.onLine("caf\xC3\xA9 \xFF!");
        return platform::ChildProcessOutput{"caf\xC3\xA9 \xFF!\n", "bad \xE2\x82", 3};
    });
    std::vector<std::string> lines;
    ClaudeCodeProcess process(processes, "/home/ana");
    const auto output =
        process.run({.binary = "/home/ana/.local/bin/claude",
                     .arguments = {"-p", "x"},
                     .workingDirectory = "/home/ana/project",
                     .input = "question",
                     .timeout = std::chrono::duration<double>(1.5),
                     .onLine = [&](const std::string& line) { lines.push_back(line); }});
    ASSERT_TRUE(output);
    EXPECT_EQ(output->status, 3);
    EXPECT_EQ(output->standardOutput, "caf\xC3\xA9 \xEF\xBF\xBD!\n");
    EXPECT_EQ(output->standardError, "bad \xEF\xBF\xBD");
    EXPECT_EQ(lines, std::vector<std::string>{"caf\xC3\xA9 \xEF\xBF\xBD!"});

    const auto requests = processes.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].executable, "/home/ana/.local/bin/claude");
    EXPECT_EQ(requests[0].arguments, (std::vector<std::string>{"-p", "x"}));
    EXPECT_EQ(requests[0].workingDirectory, "/home/ana/project");
    EXPECT_EQ(requests[0].input, "question");
    EXPECT_EQ(requests[0].timeout, std::chrono::milliseconds(1500));
    EXPECT_EQ(requests[0].environment.at("HOME"), "/home/ana");
    EXPECT_TRUE(requests[0].environment.at("PATH").starts_with("/home/ana/.local/bin:"));
}

TEST(ClaudeCodeProcessTest, PlatformFailuresBecomeEngineErrors) {
    const struct {
        std::string_view childCode;
        std::optional<PolishEngineError> engineError;
        std::string_view code;
    } cases[] = {
        {platform::kChildLaunchFailed, PolishEngineError::claudeCodeMissing, ""},
        {platform::kChildTimedOut, PolishEngineError::timedOut, ""},
        {platform::kChildArgumentsTooLong, PolishEngineError::inputTooLong, ""},
        {platform::kChildCancelled, std::nullopt, kClaudeRunCancelled},
    };
    for (const auto& example : cases) {
        platform::ChildProcessesSim processes;
        processes.answerWith([&](const auto&, const auto&) -> Result<platform::ChildProcessOutput> {
            return fail(std::string(example.childCode), "from the platform");
        });
        const auto output = ClaudeCodeProcess(processes, "/h").run(ClaudeCodeRunRequest{});
        ASSERT_FALSE(output);
        EXPECT_EQ(polishEngineErrorCase(output.error()), example.engineError) << example.childCode;
        if (!example.code.empty()) {
            EXPECT_EQ(output.error().code, example.code);
        }
    }
}

}  // namespace
}  // namespace korvane
