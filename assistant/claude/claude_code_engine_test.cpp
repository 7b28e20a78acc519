#include "assistant/claude/claude_code_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>

#include "core/testing/log_capture.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/linux/child_process_posix.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A monotonic clock that moves on by `step` at every reading, so the time between two lines of a
// run is known without waiting.
class SteppingClock final : public Clock {
public:
    explicit SteppingClock(Duration step) : step_(step) {}
    WallTime now() const override { return {}; }
    MonotonicTime monotonicNow() const override {
        std::lock_guard guard(lock_);
        now_ += step_;
        return now_;
    }

private:
    Duration step_;
    mutable std::mutex lock_;
    mutable MonotonicTime now_{};
};

class ClaudeCodeEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("claude-engine-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "home/.local/bin");
        fs::create_directories(root / "project");
        fs::create_directories(root / "private");
        tool = root / "home/.local/bin/claude";
        fs::copy_file(KORVANE_CLAUDE_STAND_IN, tool);
        config.folder = (root / "project").string();
    }
    void TearDown() override { fs::remove_all(root); }

    void scenario(const std::string& text) { std::ofstream(tool.string() + ".scenario") << text; }

    std::vector<std::string> logged(const std::string& prefix) const {
        std::ifstream log(tool.string() + ".log");
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(log, line)) {
            if (line.starts_with(prefix))
                lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
    std::string loggedInput() const {
        std::ifstream log(tool.string() + ".log");
        const std::string all{std::istreambuf_iterator<char>(log), {}};
        const auto at = all.find("stdin:");
        return at == std::string::npos ? "" : all.substr(at + 6);
    }

    ClaudeCodeEngine engine(Duration timeout = 20s) {
        ClaudeCodeServices services;
        services.processes = &processes;
        services.home = root / "home";
        services.temporaryFolder = [this]() -> Result<fs::path> { return root / "private"; };
        services.clock = clock.get();
        return ClaudeCodeEngine(config, timeout, services);
    }

    Result<ClaudeCodeAnswer> ask(const std::vector<std::string>& pictures = {},
                                 std::optional<std::string> resume = std::nullopt,
                                 Duration timeout = 20s) {
        return engine(timeout).run("Be brief.", "What is new?", pictures, resume,
                                   [this](const EngineActivityEvent& event) {
                                       std::lock_guard guard(eventsLock);
                                       events.push_back(event);
                                   });
    }

    fs::path root, tool;
    ClaudeCodeConfig config;
    platform::ChildProcessesPosix processes{{.terminationGrace = 300ms, .drainGrace = 300ms}};
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::mutex eventsLock;
    std::vector<EngineActivityEvent> events;
};

using Kind = EngineActivityEvent::Kind;

TEST(ClaudeCodeEngineArgumentsTest, TheArgumentListFollowsTheConfiguration) {
    ClaudeCodeConfig config;
    config.model = ClaudeCodeModel::sonnet5_5;
    config.effort = ClaudeCodeEffort::xhigh;
    config.maxTurns = 0;
    config.additionalFolders = {"/notes", ""};
    config.connectorAccess = ConnectorAccess::readOnly;
    // An id of another grammar would add the tools it names to the allowed list.
    config.discoveredConnectorTools = {"mcp__b__list_x", "mcp__a__get_y", "mcp__a__delete_z",
                                       "mcp__srv__get_items,Bash", "mcp__srv__list_x(*)"};
    const auto fresh =
        ClaudeCodeEngine::arguments("System.", {"/tmp/shots"}, std::string(), config);
    const std::vector<std::string> expected{
        "-p",
        "The input to respond to is provided on standard input. Follow the assistant instructions "
        "appended to your system prompt, and reply with the answer only.",
        "--model",
        "claude-sonnet-5-5",
        "--effort",
        "xhigh",
        "--output-format",
        "stream-json",
        "--verbose",
        "--include-partial-messages",
        "--max-turns",
        "1",
        "--allowedTools",
        "Read,Glob,Grep,WebSearch,WebFetch,Bash(git log *),Bash(git diff *),Bash(git status *),"
        "Bash(git show *),mcp__a__get_y,mcp__b__list_x",
        "--permission-mode",
        "dontAsk",
        "--append-system-prompt",
        "System.",
        "--add-dir",
        "/notes",
        "--add-dir",
        "/tmp/shots"};
    EXPECT_EQ(fresh, expected) << "an empty resume id starts a fresh session";

    const auto resumed = ClaudeCodeEngine::arguments("System.", {}, std::string("s-9"), {});
    EXPECT_EQ(std::vector<std::string>(resumed.end() - 2, resumed.end()),
              (std::vector<std::string>{"--resume", "s-9"}));
    EXPECT_EQ(std::find(resumed.begin(), resumed.end(), "System."), resumed.end());
    EXPECT_EQ(resumed[13],
              "Read,Glob,Grep,WebSearch,WebFetch,Bash(git log *),Bash(git diff *),"
              "Bash(git status *),Bash(git show *)");
}

TEST_F(ClaudeCodeEngineTest, AStreamedRunReportsTextAndAnswersWithTheResult) {
    scenario(
        "out {\"type\":\"system\",\"subtype\":\"init\",\"session_id\":\"s-1\"}\n"
        "out not json at all\n"
        "out {\"type\":\"future_kind\"}\n"
        "out "
        "{\"type\":\"stream_event\",\"event\":{\"delta\":{\"type\":\"text_delta\",\"text\":\"Hel\"}"
        "}}\n"
        "sleep 50\n"
        "raw {\"type\":\"stream_event\",\"event\":{\"delta\":{\"type\":\"text_"
        "\nsleep 50\n"
        "out delta\",\"text\":\"lo\"}}}\n"
        "out "
        "{\"type\":\"assistant\",\"message\":{\"content\":[{\"type\":\"tool_use\",\"name\":"
        "\"Read\",\"input\":{\"file_path\":\"/p/notes.md\"}}]}}\n"
        "out {\"type\":\"result\",\"result\":\"  Hello there, Ana.  \",\"total_cost_usd\":0.02}\n");
    const auto answer = ask();
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->text, "Hello there, Ana.");
    EXPECT_EQ(answer->sessionID, "s-1") << "the start-up line's id when the result has none";
    EXPECT_EQ(events, (std::vector<EngineActivityEvent>{{Kind::text, "Hel"},
                                                        {Kind::text, "Hello"},
                                                        {Kind::activity, "Reading notes.md…"}}));
    EXPECT_EQ(loggedInput(), "What is new?");
    EXPECT_EQ(logged("cwd:"), std::vector<std::string>{(root / "project").string()});
    const auto environment = logged("env:");
    EXPECT_NE(std::find(environment.begin(), environment.end(),
                        "CLAUDE_STREAM_FIRST_BYTE_TIMEOUT_MS=60000"),
              environment.end());
}

TEST_F(ClaudeCodeEngineTest, PicturesAreGrantedNamedAndRemovedAfterTheRun) {
    scenario("out {\"type\":\"result\",\"result\":\"Seen.\"}\n");
    const auto answer = ask({"jpeg-one", "jpeg-two"});
    ASSERT_TRUE(answer) << answer.error().message;
    const auto arguments = logged("arg:");
    const auto addDir = std::find(arguments.begin(), arguments.end(), "--add-dir");
    ASSERT_NE(addDir, arguments.end());
    const fs::path folder = *(addDir + 1);
    EXPECT_EQ(folder.parent_path(), root / "private");
    EXPECT_TRUE(folder.filename().string().starts_with("korvane-screens-"));
    EXPECT_EQ(loggedInput(),
              "What is new?\n\n[Screenshots of the user's screen are attached as files. Open each "
              "one with the Read tool before answering: " +
                  (folder / "screen-1.jpg").string() + ", " + (folder / "screen-2.jpg").string() +
                  "]");
    EXPECT_FALSE(fs::exists(folder));

    scenario("exit 1\n");
    EXPECT_FALSE(ask({"jpeg"}));
    EXPECT_TRUE(fs::is_empty(root / "private")) << "removed after a failed run too";
}

TEST_F(ClaudeCodeEngineTest, FailedRunsReadAsTheirEngineErrors) {
    const struct {
        std::string scenario;
        PolishEngineError error;
        std::string message;
    } cases[] = {
        {"err Error: rate limit reached\nexit 1\n", PolishEngineError::claudeCodeRateLimited, ""},
        {"out {\"type\":\"result\",\"is_error\":true,\"result\":\"Invalid API key\"}\n",
         PolishEngineError::claudeCodeSignInRequired, ""},
        {"out {\"type\":\"result\",\"result\":\"   \"}\n", PolishEngineError::emptyResponse, ""},
        {"out {\"type\":\"stream_event\",\"event\":{}}\n", PolishEngineError::emptyResponse, ""},
        {"out working\nerr disk quota exceeded\nexit 3\n", PolishEngineError::underlying,
         "working"},
        {"out {\"type\":\"system\",\"subtype\":\"init\",\"session_id\":\"s\"}\ncrash\n",
         PolishEngineError::generationFailed, ""},
    };
    for (const auto& example : cases) {
        scenario(example.scenario);
        const auto answer = ask();
        ASSERT_FALSE(answer) << example.scenario;
        EXPECT_EQ(polishEngineErrorCase(answer.error()), example.error) << example.scenario;
        if (!example.message.empty()) {
            EXPECT_EQ(answer.error().message, example.message) << example.scenario;
        }
    }
}

TEST_F(ClaudeCodeEngineTest, AFailedRunLogsItsStatusAndClassWithTheToolsOutputPrivate) {
    // The tool's last line can quote the prompt and a header it sent.
    scenario("out Sending: What is new? Authorization: Bearer sk-ant-secret\nexit 7\n");
    testing::LogCapture log("ClaudeCode");
    const auto answer = ask();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "Sending: What is new? Authorization: Bearer sk-ant-secret")
        << "the user still reads what the tool said";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.messages()[0], "Claude Code " + std::string(rawValue(config.model)) +
                                     " failed with exit status 7 (" + answer.error().code +
                                     "): <private>");
}

TEST_F(ClaudeCodeEngineTest, DeltasWithoutAResultAnswerAndHugeLinesPass) {
    scenario(
        "out {\"type\":\"stream_event\",\"event\":{\"delta\":{\"type\":\"text_delta\",\"text\":\" "
        "Hi \"}}}\n"
        "big 5000000\n"
        "out "
        "{\"type\":\"stream_event\",\"event\":{\"delta\":{\"type\":\"text_delta\",\"text\":\"you\"}"
        "}}\n");
    const auto answer = ask();
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->text, "Hi you");
    EXPECT_EQ(answer->sessionID, std::nullopt);
}

TEST_F(ClaudeCodeEngineTest, MissingToolAndFolderAreReportedBeforeAnythingStarts) {
    fs::remove(tool);
    config.folder = (root / "gone").string();
    auto missing = ask();
    ASSERT_FALSE(missing);
    if (!fs::exists("/usr/local/bin/claude")) {
        EXPECT_EQ(polishEngineErrorCase(missing.error()), PolishEngineError::claudeCodeMissing);
    }

    fs::copy_file(KORVANE_CLAUDE_STAND_IN, tool);
    scenario("out {\"type\":\"result\",\"result\":\"x\"}\n");
    const auto noFolder = ask({"jpeg"});
    ASSERT_FALSE(noFolder);
    EXPECT_EQ(polishEngineErrorCase(noFolder.error()), PolishEngineError::claudeCodeFolderMissing);
    EXPECT_FALSE(fs::exists(tool.string() + ".log")) << "the tool never ran";
    EXPECT_TRUE(fs::is_empty(root / "private")) << "no picture was written";
}

TEST_F(ClaudeCodeEngineTest, RetriesShowAsNoticesUntilTheToolRespondsAgain) {
    scenario(
        "out "
        "{\"type\":\"system\",\"subtype\":\"api_retry\",\"error_status\":529,\"attempt\":1,\"max_"
        "retries\":10}\n"
        "out {\"type\":\"stream_event\",\"event\":{\"type\":\"message_start\"}}\n"
        "out {\"type\":\"system\",\"subtype\":\"api_retry\",\"error\":\"rate_limit\"}\n"
        "out "
        "{\"type\":\"stream_event\",\"event\":{\"delta\":{\"type\":\"text_delta\",\"text\":\"ok\"}}"
        "}\n"
        "out {\"type\":\"stream_event\",\"event\":{\"type\":\"message_stop\"}}\n");
    ASSERT_TRUE(ask());
    EXPECT_EQ(events, (std::vector<EngineActivityEvent>{
                          {Kind::retry, "Claude is overloaded — trying again…"},
                          {Kind::retryCleared, ""},
                          {Kind::retry, "Claude is rate-limited — waiting to try again…"},
                          {Kind::text, "ok"}}));
}

TEST_F(ClaudeCodeEngineTest, TheTimeLimitNamesTheCauseBySilenceAndPendingRetry) {
    const std::string init =
        "out {\"type\":\"system\",\"subtype\":\"init\",\"session_id\":\"s\"}\n";
    const struct {
        std::string scenario;
        Duration step;
        PolishEngineError error;
    } cases[] = {
        {init + "sleep 60000\n", 90s, PolishEngineError::claudeCodeNotResponding},
        {init + "sleep 60000\n", 10s, PolishEngineError::claudeCodeTimedOut},
        {init + "out {\"type\":\"system\",\"subtype\":\"api_retry\",\"error_status\":429}\n"
                "sleep 60000\n",
         1s, PolishEngineError::claudeCodeRateLimited},
        {"sleep 60000\n", 90s, PolishEngineError::claudeCodeTimedOut},
        {init +
             "out {\"type\":\"system\",\"subtype\":\"api_retry\",\"no_response\":{}}\nsleep 60000\n",
         1s, PolishEngineError::claudeCodeNotResponding},
    };
    for (const auto& example : cases) {
        clock = std::make_unique<SteppingClock>(example.step);
        scenario(example.scenario);
        const auto started = std::chrono::steady_clock::now();
        const auto answer = ask({}, std::nullopt, 400ms);
        ASSERT_FALSE(answer) << example.scenario;
        EXPECT_EQ(polishEngineErrorCase(answer.error()), example.error) << example.scenario;
        // The limit ends the run, long before the tool's own minute, however loaded the machine.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    }
}

TEST_F(ClaudeCodeEngineTest, TextJobsRefuseLongInputAndAnswerOnTheMainQueue) {
    struct Inline final : Executor {
        void post(std::function<void()> task) override {
            std::lock_guard guard(lock);
            tasks.push_back(std::move(task));
        }
        std::mutex lock;
        std::vector<std::function<void()>> tasks;
    } mainQueue;
    ClaudeCodeServices services;
    services.processes = &processes;
    services.home = root / "home";
    services.mainQueue = &mainQueue;
    ClaudeCodeEngine engine(config, 20s, services);

    std::optional<Result<std::string>> refused;
    engine.polish(std::string(4001, 'a'), [&](Result<std::string> answer) { refused = answer; });
    ASSERT_TRUE(refused) << "refused at once";
    EXPECT_EQ(polishEngineErrorCase(refused->error()), PolishEngineError::inputTooLong);

    scenario("out {\"type\":\"result\",\"result\":\"Fixed text.\",\"session_id\":\"s\"}\n");
    std::atomic<bool> done = false;
    std::optional<Result<std::string>> cleaned;
    engine.correct(std::string(4000, 'b'), [&](Result<std::string> answer) {
        cleaned = answer;
        done = true;
    });
    for (int i = 0; i < 200 && !done; ++i) {
        std::this_thread::sleep_for(25ms);
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard guard(mainQueue.lock);
            tasks.swap(mainQueue.tasks);
        }
        for (auto& task : tasks)
            task();
    }
    ASSERT_TRUE(cleaned);
    ASSERT_TRUE(*cleaned) << cleaned->error().message;
    EXPECT_EQ(**cleaned, "Fixed text.");
    const auto arguments = logged("arg:");
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "--append-system-prompt"),
              arguments.end());
}

}  // namespace
}  // namespace korvane
