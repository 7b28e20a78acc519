#include "assistant/claude/claude_code_event.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assistant/claude/claude_code_failure.h"
#include "dictation/polish/polish_engine_error.h"

namespace korvane {
namespace {

using Event = ClaudeCodeEvent;

TEST(ClaudeCodeEventTest, LinesReadAsTheirEvents) {
    const ClaudeCodeResult result{"Hi", "s-1", false, 0.25};
    const struct {
        std::string line;
        Event event;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"plain text", {}},
        {"{not json", {}},
        {"[1,2]", {}},
        {R"({"type":7})", {}},
        {R"({"type":"mystery"})", {}},
        {R"(  {"type":"system","subtype":"init","session_id":"s-1"}  )", {Event::Session{"s-1"}}},
        {R"({"type":"system","subtype":"init","session_id":""})", {}},
        {R"({"type":"system"})", {}},
        {R"({"type":"system","subtype":"hook"})", {}},
        {R"({"type":"stream_event","event":{"delta":{"type":"text_delta","text":" "}}})",
         {Event::TextDelta{" "}}},
        {R"({"type":"stream_event","event":{"delta":{"type":"text_delta","text":""}}})",
         {Event::Responding{}}},
        {R"({"type":"stream_event","event":{"delta":{"type":"input_json_delta"}}})",
         {Event::Responding{}}},
        {R"({"type":"stream_event","event":{"type":"message_start"}})", {Event::Responding{}}},
        {R"({"type":"stream_event"})", {}},
        {R"({"type":"result","result":"Hi","session_id":"s-1","total_cost_usd":0.25})", {result}},
        {R"({"type":"result","result":5})", {}},
        {R"({"type":"assistant","parent_tool_use_id":"t1","message":{"content":[{"type":"tool_use","name":"Read"}]}})",
         {}},
        {R"({"type":"assistant","parent_tool_use_id":null,"message":{"content":[{"type":"text","text":"x"},{"type":"tool_use","name":"Glob","input":{"pattern":"*.md"}},{"type":"tool_use","name":"Read"}]}})",
         {Event::Tool{"Looking for *.md…"}}},
        {R"({"type":"assistant","message":{"content":[{"type":"text","text":"x"}]}})", {}},
        {R"({"type":"assistant","message":{"content":"x"}})", {}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(Event::parse(example.line), example.event) << example.line;
}

TEST(ClaudeCodeEventTest, RetryReportsNameTheirCause) {
    using Cause = ClaudeCodeRetry::Cause;
    const struct {
        const char* line;
        ClaudeCodeRetry retry;
    } cases[] = {
        {R"({"error_status":529})", {Cause::overloaded, {}, {}, 529}},
        {R"({"error_status":500,"attempt":2,"max_retries":10})", {Cause::failed, 2, 10, 500}},
        {R"({"no_response":{},"error_status":429})", {Cause::noResponse, {}, {}, 429}},
        {R"({"error":"rate_limit"})", {Cause::rateLimited, {}, {}, {}}},
        {R"({"error":"overloaded","error_status":429})", {Cause::overloaded, {}, {}, 429}},
        {R"({"error_status":"529","attempt":1.5})", {Cause::failed, {}, {}, {}}},
        {R"({})", {Cause::failed, {}, {}, {}}},
    };
    for (const auto& example : cases) {
        auto object = nlohmann::json::parse(example.line);
        object["type"] = "system";
        object["subtype"] = "api_retry";
        EXPECT_EQ(Event::parse(object.dump()), Event{example.retry}) << example.line;
    }
    EXPECT_EQ((ClaudeCodeRetry{Cause::overloaded, {}, {}, {}}).message(),
              "Claude is overloaded — trying again…");
    EXPECT_EQ((ClaudeCodeRetry{Cause::noResponse, {}, {}, {}}).message(),
              "No reply from Claude yet — trying again…");
}

TEST(ClaudeCodeEventTest, ToolCallsReadAsShortStatusTexts) {
    const std::string longCommand =
        "git log --oneline --decorate --graph --all --since=yesterday";  // 60 characters
    const struct {
        const char* tool;
        std::string input;
        std::string status;
    } cases[] = {
        {"Read", R"({"file_path":"/home/ana/My Notes/old drafts/notes.md"})", "Reading notes.md…"},
        {"Read", R"({"file_path":"  "})", "Reading a file…"},
        {"Glob", R"({"pattern":"**/*.swift"})", "Looking for **/*.swift…"},
        {"Grep", "null", "Searching the project…"},
        {"Bash", "{\"command\":\"" + longCommand + "\"}",
         "Running git log --oneline --decorate --graph……"},
        {"Bash", "{\"command\":\"" + std::string(60, 'x') + "\"}",
         "Running " + std::string(40, 'x') + "……"},
        {"WebSearch", R"({"query":"weather\nin Oslo"})", "Searching the web for weather in Oslo…"},
        {"WebFetch", R"({"url":"https://docs.example.org/a?b"})", "Reading docs.example.org…"},
        {"WebFetch", R"({"url":"not a url"})", "Fetching a page…"},
        {"mcp__github__create_issue", "{}", "Using github · create issue…"},
        {"mcp__solo", "{}", "Using mcp__solo…"},
        {"read", "{}", "Using read…"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(Event::activity(example.tool, nlohmann::json::parse(example.input)),
                  example.status)
            << example.tool << " " << example.input;
}

TEST(ClaudeCodeEventTest, ShorteningCountsCharactersAndCutsAtABlank) {
    EXPECT_EQ(Event::shortened("a\r\n\nb\xE2\x80\xA8"
                               "c",
                               40),
              "a b c");
    EXPECT_EQ(Event::shortened("\xC3\xA9\xC3\xA9\xC3\xA9", 3), "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(Event::shortened("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3), "\xC3\xA9\xC3\xA9\xC3\xA9…");
    EXPECT_EQ(Event::shortened(" abcdef", 4), " abc…") << "a blank at the start is no cut";
    EXPECT_EQ(Event::shortened("ab cdef", 5), "ab…");
}

TEST(ClaudeCodeResultTest, TheLastDecodableObjectLineIsTheResult) {
    EXPECT_EQ(ClaudeCodeResult::last("{\"type\":\"x\"}\n{\"type\":\"result\"}\n"),
              (ClaudeCodeResult{}));
    EXPECT_EQ(ClaudeCodeResult::last("plain\nlines only\n"), std::nullopt);
    EXPECT_EQ(ClaudeCodeResult::last(
                  "{\"result\":\"a\",\"is_error\":true}\n{\"result\":1}\ntrailing words"),
              (ClaudeCodeResult{"a", {}, true, {}}));
    EXPECT_EQ(ClaudeCodeResult::last(""), std::nullopt);
}

TEST(ClaudeCodeFailureTest, FailureTextPutsStandardErrorFirstAndTheResultLast) {
    const std::string output =
        "{\"type\":\"system\"}\nplain one\n{\"type\":\"result\",\"result\":\"first\"}\n"
        "  plain two\n{\"type\":\"result\",\"result\":\"second\"}\n";
    EXPECT_EQ(claudeFailureText(output, "boom"), "boom\nplain one\n  plain two\nsecond");
    EXPECT_EQ(claudeFailureText("", ""), "\n");
}

TEST(ClaudeCodeFailureTest, FailuresClassifyByTheFirstMatchingGroup) {
    const struct {
        const char* text;
        std::optional<PolishEngineError> error;
        std::string message;
    } cases[] = {
        {"rate limit hit\nplease run /login", PolishEngineError::claudeCodeSignInRequired, ""},
        {"Error: Invalid API Key", PolishEngineError::claudeCodeSignInRequired, ""},
        {"unknown model claude-x", PolishEngineError::modelNotAvailable, ""},
        {"429 rate_limit_error", PolishEngineError::claudeCodeRateLimited, ""},
        {"API is Overloaded", PolishEngineError::claudeCodeOverloaded, ""},
        {"stream idle for 60s", PolishEngineError::claudeCodeNotResponding, ""},
        {"first\n  disk   full  \n\n", PolishEngineError::underlying, "disk   full"},
        {"", PolishEngineError::generationFailed, ""},
        {"\n  \n", PolishEngineError::generationFailed, ""},
    };
    for (const auto& example : cases) {
        const Error error = classifyClaudeFailure(example.text);
        EXPECT_EQ(polishEngineErrorCase(error), example.error) << example.text;
        if (!example.message.empty()) {
            EXPECT_EQ(error.message, example.message);
        }
    }
}

TEST(ClaudeCodeFailureTest, TheVersionIsTheFirstThreeNumberGroup) {
    EXPECT_EQ(parseClaudeVersion("2.10.3 (Claude Code) build 7\nmore"), "2.10.3");
    EXPECT_EQ(parseClaudeVersion("  beta build  \n1.2.3"), "beta build");
    EXPECT_EQ(parseClaudeVersion(""), "");
}

}  // namespace
}  // namespace korvane
