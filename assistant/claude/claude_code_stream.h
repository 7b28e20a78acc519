#pragma once

// ClaudeCodeStream: what one `claude` run has streamed so far, filled line by line on the
// process's reading thread: the answer text, the session id, the result line, when the last line
// came, and the retry the tool reported that no later line has answered yet. handleLine() parses
// a line, updates the state under its lock and then, outside the lock, reports progress: the
// whole text so far, a tool's status, a retry notice, or the end of a retry notice when the tool
// shows a sign of life again.
//
// timeOutError() picks the error of a run the time limit cut off: a pending retry names its
// cause; else a run that started and then stayed silent for a minute is "not responding"; else
// it "didn't finish in time".
//
// Thread-safe; one value per run.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "assistant/claude/claude_code_event.h"
#include "core/time/clock.h"
#include "core/result.h"
#include "dictation/polish/streaming_engine.h"

namespace korvane {

class ClaudeCodeStream {
public:
    using OnEvent = std::function<void(const EngineActivityEvent&)>;

    ClaudeCodeStream(const Clock& clock, OnEvent onEvent);

    void handleLine(const std::string& line);

    struct Snapshot {
        std::string text;
        std::optional<std::string> session;
        std::optional<ClaudeCodeResult> result;
        std::optional<ClaudeCodeRetry> pendingRetry;
        Duration silence{};
    };
    Snapshot snapshot() const;

    Error timeOutError() const;

private:
    const Clock& clock_;
    OnEvent onEvent_;
    mutable std::mutex lock_;
    std::string text_;
    std::optional<std::string> session_;
    std::optional<ClaudeCodeResult> result_;
    MonotonicTime lastLine_;
    std::optional<ClaudeCodeRetry> pendingRetry_;
};

}  // namespace korvane
