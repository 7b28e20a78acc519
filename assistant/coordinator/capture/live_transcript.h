#pragma once

// LiveTranscript: what the two audio sides say, turned into transcript lines. A side's text still
// being spoken shows as its volatile text; a settled text becomes a new line in every capturing
// conversation, unless it echoes the other side, and each is saved at once. A question of "Them"
// in live answers may start an automatic answer, or one when the running answer ends.
//
// Main thread.

#include <cstddef>
#include <set>
#include <string>

#include "assistant/coordinator/assistant_utterance.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class ConversationSaver;
class ConversationWorkspaces;
class QuestionAnswering;
class Scheduler;
struct AssistantWorkspace;

// What the transcript works with; every reference outlives it.
struct LiveTranscriptEnvironment {
    // Its clock dates the lines.
    Scheduler& mainQueue;
    // Whether echoes are kept out and questions answered automatically.
    const AppSettings& settings;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    QuestionAnswering& answering;
    const Observable<bool>& isMicMuted;
    const Observable<std::set<AssistantMode>>& answeringModes;
    Observable<std::string>& youVolatile;
    Observable<std::string>& themVolatile;
};

class LiveTranscript {
public:
    explicit LiveTranscript(LiveTranscriptEnvironment environment);

    // A side's text still being spoken; shown only while the current mode captures in the
    // foreground, and for "You" only while the microphone is not muted.
    void setVolatileText(const std::string& text, AssistantUtterance::Speaker speaker);
    // A side's settled text: a new line in every capturing conversation, unless it echoes the
    // other side; each is saved, and a question of "Them" in live answers may start an answer.
    void addFinalLine(const std::string& text, AssistantUtterance::Speaker speaker);
    // After a run of `mode` for the conversation with the token ended: answers the question it
    // was asked meanwhile, when that conversation still captures in live answers.
    void answerPendingQuestion(AssistantMode mode, Uuid token);
    // Automatic answers that finished runs started for questions asked while they ran.
    std::size_t automaticAnswersStartedForTest() const { return automaticAnswersStarted_; }

private:
    bool isEchoLine(const std::string& text, AssistantUtterance::Speaker speaker, WallTime date,
                    const AssistantWorkspace& workspace);
    void autoAnswerIfNeeded(const AssistantUtterance& utterance, AssistantMode mode,
                            const AssistantWorkspace& workspace);

    LiveTranscriptEnvironment environment_;
    std::size_t automaticAnswersStarted_ = 0;
};

}  // namespace korvane
