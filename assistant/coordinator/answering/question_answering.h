#pragma once

// QuestionAnswering: the road of a question to an answer. The ask bar, a typed question, a
// follow-up or rewrite of an answer, a picked transcript line, the answer command and the
// automatic answer all end in one answer run per mode, which works out the engine, the pictures,
// the transcript budget and whether the agent session of the `claude` tool may go on, then runs
// the engine as a generation run whose reply lands in the conversation that asked.
//
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/coordinator/answering/answer_request.h"
#include "assistant/coordinator/ask_outcome.h"
#include "assistant/coordinator/assistant_coordinator_kind.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AnswerEngineRunner;
class AppSettings;
class ConversationSaver;
class ConversationWorkspaces;
class GenerationRuns;
class Scheduler;
class TextPolishEngine;
struct AssistantSessionSetup;

// What the answering works with; every reference outlives it.
struct QuestionAnsweringEnvironment {
    // The coordinator's surface: only the chat's ask bar asks.
    AssistantCoordinatorKind kind;
    Scheduler& mainQueue;
    const AppSettings& settings;
    // Makes the engine of an engine choice for one run, here to learn whether it keeps agent
    // sessions. Empty, or no engine: no agent session.
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    GenerationRuns& runs;
    AnswerEngineRunner& runner;
    const Observable<AssistantMode>& mode;
    // The transcript on screen, where asked questions and pictures join.
    Observable<std::vector<AssistantUtterance>>& utterances;
    const Observable<std::set<AssistantMode>>& answering;
    Observable<std::optional<std::string>>& statusMessage;
};

class QuestionAnswering {
public:
    explicit QuestionAnswering(QuestionAnsweringEnvironment environment);

    // The ask bar's text and pictures, asked in the chat: each picture joins the conversation,
    // then the text (or a question about the pictures) is answered. Ignored when there is nothing
    // to send or this is not the chat in chat mode; busy while the chat answers.
    AskOutcome ask(std::string_view text, const std::vector<AssistantScreenshot>& screenshots);
    // A typed question in the current mode: added as the user's line, saved and answered; dropped
    // while the mode answers or when blank.
    void answer(std::string_view text, std::vector<EngineImage> images);
    // Answers the latest question of "Them" in the shown conversation of the current mode.
    void answerLatestQuestion();
    // A follow-up under an answer (or about the conversation without one), in its thread.
    void askFollowUp(std::string_view text, const std::optional<AssistantAnswer>& previous);
    // Rewrites an answer by one of the rewrite actions, in its thread.
    void refine(const AssistantAnswer& answer, AssistantRefinement action);
    // Answers a transcript line the user picked; nothing for a blank line.
    void askAboutLine(const AssistantUtterance& utterance);
    // Answers `question` in live answers for the conversation of `workspace`.
    void startAutomaticAnswer(const AssistantWorkspace& workspace, std::string question);
    // Starts one answer run unless the request's mode runs one. The answer lands in the asking
    // conversation wherever it lives then. With nothing said and nothing to rewrite, says so and
    // starts nothing.
    void generate(AssistantAnswerRequest request);

private:
    // After a plain answer of an agent engine was stored: the agent session has now had
    // everything up to the line that was last when the run began and up to the new answer.
    void markDelivered(std::optional<Uuid> lastUtterance, const AssistantWorkspace& workspace);
    // The key an agent session of this engine and mode is kept under; none for an engine that
    // keeps no agent session.
    std::optional<std::string> agentSessionKey(const TextPolishEngine& engine,
                                               std::string_view engineID, AssistantMode mode,
                                               const std::string& replyLanguage,
                                               const AssistantSessionSetup& setup) const;

    QuestionAnsweringEnvironment environment_;
    // Runs hold this weakly, so they do nothing once the answering is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
