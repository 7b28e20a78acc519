#pragma once

// GenerationRuns: the one answer or write-up run each mode may have. A run marks its mode
// running for its conversation and thread, starts its producer, and when the producer answers,
// appends the text as a new answer to the conversation that holds the run's token wherever it
// lives then, saves it, and clears the mode's running state; a failure is shown, a stop or a
// conversation that is gone shows nothing. A detached conversation no run needs any more is
// saved and released. Also what the views ask about the run of the conversation on screen.
//
// Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "core/observable.h"
#include "core/result.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class ConversationSaver;
class ConversationWorkspaces;
class Scheduler;
class SessionLabeller;

// What the runs work with; every reference outlives them.
struct GenerationRunsEnvironment {
    Scheduler& mainQueue;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    // A meeting write-up's session may get its title once the write-up is stored.
    SessionLabeller& labeller;
    // The display name of the engine that serves a mode, stored with each answer. Empty: none.
    std::function<std::string(AssistantMode)> engineName;
    // The mode on screen.
    const Observable<AssistantMode>& mode;
    // The running state the views read: the modes that run, their threads and conversation
    // tokens, and what a streaming run has shown so far.
    Observable<std::set<AssistantMode>>& answering;
    Observable<std::map<AssistantMode, Uuid>>& answeringThreads;
    Observable<std::map<AssistantMode, Uuid>>& answeringTokens;
    Observable<std::map<AssistantMode, AssistantLiveProgress>>& liveProgress;
    Observable<std::optional<std::string>>& statusMessage;
    // Each failed run, announced once as it ends.
    Observable<std::optional<Error>>& answerFailed;
    // Each finished meeting write-up (not a follow-up or a rewrite).
    Observable<std::optional<AssistantCoordinatorControls::MeetingWriteUp>>& meetingWrittenUp;
    // Called once a run has ended and its mode's running state is cleared, with the mode and the
    // token of the run's conversation. Empty: nothing.
    std::function<void(AssistantMode mode, Uuid token)> afterRun{};
};

class GenerationRuns {
public:
    explicit GenerationRuns(GenerationRunsEnvironment environment);

    // Starts one run: refused (false) while the request's mode runs one. Otherwise marks the mode
    // running for the request's conversation and thread, clears the status line and starts the
    // producer.
    bool start(GenerationRequest request);
    // Whether the mode has a run.
    bool isRunning(AssistantMode mode) const;
    // Stops the mode's run; the run itself clears the running state on the next turn.
    void stop(AssistantMode mode);
    // Stops the mode's run when it works for the conversation with the token.
    void stopRunFor(AssistantMode mode, Uuid token);
    // Saves and drops the detached conversation of this token when no run works for it.
    void releaseDetachedIfIdle(Uuid token);
    // The display name of the engine that serves the mode now; empty when none is named.
    std::string engineName(AssistantMode mode) const;

    // The running answer of the current mode belongs to the conversation on screen.
    bool isAnsweringCurrentConversation() const;
    // The current mode is busy with a conversation that is not on screen.
    bool isAnsweringElsewhere() const;
    std::optional<Uuid> currentAnsweringThread() const;
    // What the running answer of the conversation on screen shows: a retry note or an activity
    // with everything, else its text alone when there is any.
    std::optional<AssistantLiveProgress> currentLiveProgress() const;
    // The session a running meeting write-up (not a follow-up) belongs to.
    std::optional<Uuid> activeMeetingSessionID() const;

private:
    struct Task;
    // The run's end on the main queue: publishes the outcome and clears the running state.
    void finish(const std::shared_ptr<Task>& task, Result<std::string> outcome);
    void publishAnswer(const Task& task, const AssistantWorkspace& workspace, std::string text);
    // Stops a run: its producer is told, and the run ends on the next turn of the main queue.
    void cancel(const std::shared_ptr<Task>& task);
    // Clears the status line when it still shows the text the run put there.
    void clearOwnStatus(const Task& task);

    GenerationRunsEnvironment environment_;
    // The running task of each mode, kept to stop it.
    std::map<AssistantMode, std::shared_ptr<Task>> tasks_;
    // Producers' callbacks hold this weakly, so they do nothing once the runs are gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
