// The engine run of an answer: the user message and system prompt of one attempt, the engine of
// the mode's slot (streamed for the `claude` tool, one whole reply for the others), its progress in
// `liveProgress`, the agent session it leaves, and the one retry with a smaller budget after the
// engine rejected the prompt as too long, with the remote model's stored window corrected first.

#include "assistant/coordinator/answering/answer_engine_runner.h"

#include "assistant/coordinator/answering/answer_prompt_material.h"
#include "assistant/coordinator/answering/answer_system_prompt.h"
#include "assistant/coordinator/answering/context_window_correction.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/retry_budget.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using AnswerRun = AssistantAnswerRun;

constexpr Duration kAnswerTimeout = std::chrono::seconds(90);

// What a run needs beside the runner, which it may outlive: the references of the environment
// outlive every runner, and the runner is used only while `alive` holds.
struct RunContext {
    Scheduler& mainQueue;
    AppSettings& settings;
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view, Duration)> makeEngine;
    AnswerEngineRunner* runner;
    std::weak_ptr<int> alive;
};

struct UserMessage {
    std::string text;
    MeetingTranscriptScope scope = MeetingTranscriptScope::whole;
    bool resumes = false;
};

// The whole user message of the mode within `budget`, and how much of the transcript it holds.
UserMessage fullMessage(const AnswerRun& run, std::int64_t budget) {
    if (run.mode == AssistantMode::chat)
        return {chatHistory(run.utterances, run.answers, budget)};
    if (run.mode == AssistantMode::meetingNotes && run.origin) {
        if (const auto* followUp = std::get_if<AssistantAnswer::FollowUp>(&*run.origin)) {
            auto excerpt = meetingFollowUpExcerpt(run.utterances, followUp->text, budget);
            return {std::move(excerpt.text), excerpt.scope};
        }
    }
    auto excerpt =
        transcriptExcerpt(run.utterances, budget, run.mode == AssistantMode::meetingNotes);
    return {std::move(excerpt.text), excerpt.leftOutLines
                                         ? MeetingTranscriptScope::mostRecentStretch
                                         : MeetingTranscriptScope::whole};
}

// Only what the agent session has not received, when it can be resumed and something is new;
// else the whole message.
UserMessage userMessage(const AnswerRun& run, std::int64_t budget) {
    if (run.resume && run.markValid) {
        const std::string lines = linesSinceDelivery(run.utterancesSinceMark, run.mode);
        const std::string exchanges = exchangesSinceDelivery(run.answersSinceMark);
        if (!lines.empty() || !exchanges.empty()) {
            std::string text = exchanges;
            if (!text.empty() && !lines.empty())
                text += "\n\n";
            text += lines;
            return {std::move(text), MeetingTranscriptScope::whole, true};
        }
    }
    return fullMessage(run, budget);
}

// A resumed agent session does not get the system prompt again, so its screenshot rule travels
// with the message.
std::optional<std::string_view> resumedScreenshotNote(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return "A screenshot of the user's screen is attached to this message. If it shows a "
                   "task, exercise, or coding problem, solving it completely is the priority: give "
                   "the full solution first (complete working code for a programming task), then a "
                   "short explanation of how it works. If it shows other content, use it to ground "
                   "your answer.";
        case AssistantMode::chat:
            return "A screenshot of the user's screen is attached to this message. If it shows a "
                   "task or problem, solve it completely; otherwise use it to ground your answer.";
        case AssistantMode::meetingNotes:
            return std::nullopt;
    }
    return std::nullopt;
}

Error stoppedError() {
    return Error{"cancelled", localized("AssistantCoordinator", "The answer was stopped.")};
}

void runOnce(std::shared_ptr<const RunContext> context, std::shared_ptr<const AnswerRun> run,
             std::int64_t budget, AssistantAnswerRunDone done) {
    UserMessage message = userMessage(*run, budget);
    std::shared_ptr<TextPolishEngine> engine =
        context->makeEngine ? context->makeEngine(run->engineID, kAnswerTimeout) : nullptr;
    if (!engine) {
        done(fail(polishEngineError(PolishEngineError::notConfigured)));
        return;
    }
    const bool screenshot = !run->images.empty();
    std::string systemPrompt =
        answerSystemPrompt({run->mode, run->replyLanguage, run->setup, run->earlierAnswer,
                            run->instruction, run->picked},
                           screenshot, message.scope);
    if (message.resumes && screenshot) {
        if (const auto note = resumedScreenshotNote(run->mode))
            message.text = std::string(*note) + "\n\n" + message.text;
    }

    const AssistantService service(context->settings, context->mainQueue);
    AssistantService::EngineRun request{
        "answer",
        service.engineName(run->mode),
        {std::move(systemPrompt), std::move(message.text)},
        run->images,
        message.resumes ? run->resume : std::nullopt,
        [context, mode = run->mode, token = run->token](const EngineActivityEvent& event) {
            if (context->alive.lock())
                context->runner->updateLiveProgress(event, mode, token);
        }};
    service.runTimed(std::move(engine), std::move(request),
                     [context, run, done = std::move(done)](Result<StreamedReply> reply) {
                         if (run->cancellation.cancelled())
                             return done(fail(stoppedError()));
                         if (reply && reply->sessionID && run->isPlain() && context->alive.lock()) {
                             context->runner->storeAgentSession(*reply->sessionID, run->sessionKey,
                                                                run->token);
                         }
                         done(std::move(reply));
                     });
}

}  // namespace

AnswerEngineRunner::AnswerEngineRunner(AnswerEngineRunnerEnvironment environment)
    : environment_(std::move(environment)) {}

void AnswerEngineRunner::run(AssistantAnswerRun run, AssistantAnswerRunDone done) {
    auto context = std::make_shared<const RunContext>(RunContext{
        environment_.mainQueue, environment_.settings, environment_.makeEngine, this, lifetime_});
    auto shared = std::make_shared<const AnswerRun>(std::move(run));
    const std::int64_t budget = shared->budget;
    runOnce(
        context, shared, budget,
        [context, shared, budget, done = std::move(done)](Result<StreamedReply> reply) {
            if (reply || polishEngineErrorCase(reply.error()) != PolishEngineError::contextOverflow)
                return done(std::move(reply));
            std::optional<std::int64_t> corrected;
            if (context->alive.lock()) {
                corrected = correctContextWindow(context->settings,
                                                 contextOverflowLimit(reply.error()), shared->mode);
            }
            runOnce(context, shared, retryBudget(budget, corrected), done);
        });
}

void AnswerEngineRunner::updateLiveProgress(const EngineActivityEvent& event, AssistantMode mode,
                                            Uuid token) {
    if (!environment_.workspaces.workspace(token))
        return;
    auto progress = environment_.liveProgress.get();
    AssistantLiveProgress& entry = progress[mode];
    switch (event.kind) {
        case EngineActivityEvent::Kind::activity:
            entry.activity = event.text;
            entry.retry.reset();
            break;
        case EngineActivityEvent::Kind::text:
            entry.text = event.text;
            entry.retry.reset();
            break;
        case EngineActivityEvent::Kind::retry:
            entry.retry = event.text;
            break;
        case EngineActivityEvent::Kind::retryCleared:
            if (!entry.retry)
                return;
            entry.retry.reset();
            break;
        case EngineActivityEvent::Kind::other:
            return;
    }
    environment_.liveProgress.set(std::move(progress));
}

void AnswerEngineRunner::storeAgentSession(std::string sessionID, std::optional<std::string> key,
                                           Uuid token) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::optional<AssistantWorkspace> place = workspaces.workspace(token);
    if (!place)
        return;
    AssistantConversation changed = workspaces.conversation(*place);
    changed.agentSession = std::move(sessionID);
    changed.agentSessionKey = std::move(key);
    // Saved with the answer the run appends, not here.
    workspaces.store(std::move(changed), *place);
}

}  // namespace korvane
