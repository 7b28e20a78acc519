#pragma once

// ClaudeCodeEngine: the text engine that answers through the outside `claude` tool. One answer is
// one run of the tool in the configured project folder: the question goes to standard input, the
// tool may use a fixed list of reading tools (files, web, four read-only git commands) plus the
// connector tools the configuration allows, its stream-JSON lines are read as they come and
// reported as progress, and the run ends with the answer and the tool's session id, which a later
// question may resume. Pictures are written to a private folder for the run and removed after it.
//
// run() is the common, blocking run; the TextPolishEngine and StreamingEngine operations start it
// on a thread of its own and post `done` to the main queue. Progress (`onEvent`) is called on the
// run's reading thread, never under a lock. The engine never retries: the tool does, and its
// retries show as notices; the last unanswered one names the cause when the time limit ends a run.
//
// Failures (PolishEngineError): no executable: claudeCodeMissing; the folder gone:
// claudeCodeFolderMissing (checked after the executable, before anything is written); the limit:
// see ClaudeCodeStream::timeOutError(); a non-zero exit or an error result: as the tool's output
// classifies; no answer: emptyResponse. Text jobs refuse more than 4000 characters (inputTooLong).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/claude/claude_code_config.h"
#include "assistant/claude/claude_code_process.h"
#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/result.h"
#include "dictation/polish/streaming_engine.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

namespace platform {
class ChildProcesses;
}
class ClaudeCodeStream;
struct RemoteModel;

struct ClaudeCodeServices {
    platform::ChildProcesses* processes = nullptr;
    std::filesystem::path home;
    // The private per-user folder run pictures go under (Paths::temporaryContentFolder).
    std::function<Result<std::filesystem::path>()> temporaryFolder;
    Executor* mainQueue = nullptr;  // where `done` is posted
    const Clock* clock = nullptr;   // none: the system clock
};

struct ClaudeCodeAnswer {
    std::string text;
    std::optional<std::string> sessionID;
};

class ClaudeCodeEngine final : public TextPolishEngine, public StreamingEngine {
public:
    static constexpr std::size_t kInputLimit = 4000;

    ClaudeCodeEngine(ClaudeCodeConfig config, Duration timeout, ClaudeCodeServices services);

    // The common run. `pictures`: JPEG bytes.
    Result<ClaudeCodeAnswer> run(const std::string& system, const std::string& prompt,
                                 const std::vector<std::string>& pictures,
                                 const std::optional<std::string>& resume,
                                 const StreamingEngine::OnEvent& onEvent,
                                 const CancellationToken& cancellation = {}) const;

    // The tool's arguments for a run.
    static std::vector<std::string> arguments(const std::string& system,
                                              const std::vector<std::string>& directories,
                                              const std::optional<std::string>& resume,
                                              const ClaudeCodeConfig& config);

    std::string sessionKey() const { return config_.sessionKey(); }
    const ClaudeCodeConfig& config() const { return config_; }

    void polish(std::string text, Done done) override;
    void translate(std::string text, std::string languageName, Done done) override;
    void correct(std::string text, Done done) override;
    void complete(ChatMessages messages, Done done) override;
    void complete(ChatMessages messages, std::vector<EngineImage> images, Done done) override;
    void stream(ChatMessages messages, std::vector<EngineImage> images,
                std::optional<std::string> resume, OnEvent onEvent, StreamDone done) override;

private:
    void textJob(std::string system, std::string text, Done done);
    void startRun(std::string system, std::string prompt, std::vector<std::string> pictures,
                  std::optional<std::string> resume, OnEvent onEvent,
                  std::function<void(Result<ClaudeCodeAnswer>)> finished);
    Result<ClaudeCodeAnswer> finish(const Result<ClaudeCodeProcessOutput>& output,
                                    const ClaudeCodeStream& stream, MonotonicTime started,
                                    bool resumed) const;

    ClaudeCodeConfig config_;
    Duration timeout_;
    ClaudeCodeServices services_;
};

// Builds the engine of a Claude Code remote model; none for any other model or one whose
// configuration does not decode. The time limit is raised to 300 seconds at least.
std::function<std::shared_ptr<TextPolishEngine>(const RemoteModel&, Duration)>
claudeCodeEngineMaker(ClaudeCodeServices services);

}  // namespace korvane
