// The engine run of an answer: the user message and system prompt of one attempt, the engine of
// the mode's slot (streamed for the `claude` tool, one whole reply for the others), its progress in
// `liveProgress`, the agent session it leaves, and the one retry with a smaller budget after the
// engine rejected the prompt as too long, with the remote model's stored window corrected first.

#include <algorithm>

#include "assistant/coordinator/answer_budget.h"
#include "assistant/coordinator/answer_prompt_material.h"
#include "assistant/coordinator/answer_system_prompt.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/retry_budget.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/polish_engine_choice.h"

namespace korvane {
namespace {

// The window a correction never goes below, as the engines' own estimate does.
constexpr std::int64_t kSmallestWindow = 1024;
// What stands in for the system prompt when the corrected budget is worked out.
constexpr std::int64_t kCorrectedPromptTokens = 512;

// The window to store after a rejection: the one the engine reported, else a guess below the
// stored one.
std::int64_t correctedWindow(std::optional<std::int64_t> limit,
                             std::optional<std::int64_t> stored) {
    if (limit)
        return *limit;
    if (!stored)
        return 4096;
    return *stored >= 2048 ? *stored / 2 : kSmallestWindow;
}

}  // namespace

bool AssistantCoordinator::AnswerRun::isPlain() const {
    return !instruction && std::holds_alternative<std::monostate>(picked);
}

namespace {

using AnswerRun = AssistantCoordinator::AnswerRun;

constexpr Duration kAnswerTimeout = std::chrono::seconds(90);

// What a run needs beside the coordinator, which it may outlive: the references of the
// environment outlive every coordinator, and the coordinator is used only while `alive` holds.
struct RunContext {
    Scheduler& mainQueue;
    const AppSettings& settings;
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view, Duration)> makeEngine;
    AssistantCoordinator* coordinator;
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
             std::int64_t budget, AssistantCoordinator::AnswerRunDone done) {
    UserMessage message = userMessage(*run, budget);
    std::shared_ptr<TextPolishEngine> engine =
        context->makeEngine ? context->makeEngine(run->engineID, kAnswerTimeout) : nullptr;
    if (!engine) {
        done(fail(polishEngineError(PolishEngineError::notConfigured)));
        return;
    }
    const bool screenshot = !run->images.empty();
    std::string systemPrompt = answerSystemPrompt(
        {run->mode, run->replyLanguage, run->setup, run->earlierAnswer, run->instruction,
         run->picked},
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
                context->coordinator->updateLiveProgress(event, mode, token);
        }};
    service.runTimed(std::move(engine), std::move(request),
                     [context, run, done = std::move(done)](Result<StreamedReply> reply) {
                         if (run->cancellation.cancelled())
                             return done(fail(stoppedError()));
                         if (reply && reply->sessionID && run->isPlain() &&
                             context->alive.lock()) {
                             context->coordinator->storeAgentSession(*reply->sessionID,
                                                                     run->sessionKey, run->token);
                         }
                         done(std::move(reply));
                     });
}

}  // namespace

void AssistantCoordinator::runAnswer(AnswerRun run, AnswerRunDone done) {
    auto context = std::make_shared<const RunContext>(
        RunContext{environment_.mainQueue, environment_.settings, environment_.makeEngine, this,
                   lifetime_});
    auto shared = std::make_shared<const AnswerRun>(std::move(run));
    const std::int64_t budget = shared->budget;
    runOnce(context, shared, budget,
            [context, shared, budget, done = std::move(done)](Result<StreamedReply> reply) {
                if (reply || polishEngineErrorCase(reply.error()) !=
                                 PolishEngineError::contextOverflow)
                    return done(std::move(reply));
                std::optional<std::int64_t> corrected;
                if (context->alive.lock()) {
                    corrected = context->coordinator->correctContextWindow(
                        contextOverflowLimit(reply.error()), shared->mode);
                }
                runOnce(context, shared, retryBudget(budget, corrected), done);
            });
}

std::optional<std::int64_t> AssistantCoordinator::correctContextWindow(
    std::optional<std::int64_t> limit, AssistantMode mode) {
    AppSettings& settings = environment_.settings;
    const auto choice = PolishEngineChoice::fromID(settings.assistantEngineIDFor(mode));
    if (choice.isBuiltin())
        return std::nullopt;
    std::optional<RemoteModel> model = remoteModel(settings, *choice.remoteID);
    if (!model)
        return std::nullopt;
    const std::int64_t window = correctedWindow(limit, model->contextWindow);
    if (model->contextWindow == window)
        return std::nullopt;
    log_.error("{} rejected the prompt; context window corrected to {}", model->name, window);
    model->contextWindow = window;
    saveRemoteModel(settings, *model);
    return transcriptBudget(std::max(window, kSmallestWindow), kCorrectedPromptTokens);
}

void AssistantCoordinator::updateLiveProgress(const EngineActivityEvent& event,
                                              AssistantMode mode, Uuid token) {
    if (!workspace(token))
        return;
    auto progress = liveProgress.get();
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
        case EngineActivityEvent::Kind::other:
            return;
    }
    liveProgress.set(std::move(progress));
}

void AssistantCoordinator::storeAgentSession(std::string sessionID,
                                             std::optional<std::string> key, Uuid token) {
    const std::optional<AssistantWorkspace> place = workspace(token);
    if (!place)
        return;
    AssistantConversation changed = conversation(*place);
    changed.agentSession = std::move(sessionID);
    changed.agentSessionKey = std::move(key);
    // Saved with the answer the run appends, not here.
    store(std::move(changed), *place);
}

}  // namespace korvane
