#pragma once

// AnswerEngineRunner: the engine run of one answer. It builds the user message and system prompt
// of each attempt, runs the engine of the mode's slot (streamed for the `claude` tool, one whole
// reply for the others), shows a streaming run's progress in `liveProgress`, keeps the agent
// session a streamed plain answer leaves, and runs a prompt the engine rejects as too long once
// more with a smaller transcript budget, after correcting the stored window of a remote model.
//
// Main thread; a run may outlive the runner, and then reports nothing into it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/coordinator/answering/answer_run.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class ConversationWorkspaces;
class Scheduler;
class TextPolishEngine;
struct EngineActivityEvent;

// What the runner works with; every reference outlives it.
struct AnswerEngineRunnerEnvironment {
    Scheduler& mainQueue;
    // The engine settings; a corrected context window is stored here.
    AppSettings& settings;
    // Makes the engine of an engine choice for one run with a time limit. Empty, or no engine:
    // the run fails as not configured.
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;
    // Where a run finds its conversation again by token.
    ConversationWorkspaces& workspaces;
    // What each mode's streaming run has shown so far.
    Observable<std::map<AssistantMode, AssistantLiveProgress>>& liveProgress;
};

class AnswerEngineRunner {
public:
    explicit AnswerEngineRunner(AnswerEngineRunnerEnvironment environment);

    // Runs the engine of the run's slot and hands its reply (with the agent session id of a
    // streamed run) or its error to `done` on the main queue.
    void run(AssistantAnswerRun run, AssistantAnswerRunDone done);
    // Shows a streamed event in the mode's `liveProgress` while the conversation with the token
    // exists.
    void updateLiveProgress(const EngineActivityEvent& event, AssistantMode mode, Uuid token);
    // Keeps the agent session a streamed run reported in the conversation with the token.
    void storeAgentSession(std::string sessionID, std::optional<std::string> key, Uuid token);

private:
    AnswerEngineRunnerEnvironment environment_;
    // Runs hold this weakly, so they report nothing into a runner that is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
