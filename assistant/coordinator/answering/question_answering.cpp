// The road of a question to an answer: the ask bar, a typed question, a follow-up or rewrite of an
// answer, a picked transcript line, the answer command and the automatic answer all end in one
// run per mode, which works out the engine, the pictures, the transcript budget and whether the
// agent session of the `claude` tool may go on, marks the mode answering and starts the engine
// run whose reply is appended to the conversation that asked.

#include "assistant/coordinator/answering/question_answering.h"

#include <algorithm>
#include <utility>

#include "assistant/claude/claude_code_config.h"
#include "assistant/claude/engine_context_window.h"
#include "assistant/coordinator/answering/answer_budget.h"
#include "assistant/coordinator/answering/answer_engine_runner.h"
#include "assistant/coordinator/answering/answer_prompt_material.h"
#include "assistant/coordinator/answering/answer_system_prompt.h"
#include "assistant/coordinator/answering/generation_runs.h"
#include "assistant/coordinator/answering/latest_question.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "assistant/prompts/prompt_size_estimate.h"
#include "assistant/services/prompt_digest.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/polish/streaming_engine.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {
namespace {

// How long the engine made to learn its agent sessions would be given.
constexpr Duration kAskedEngineTimeout = std::chrono::seconds(90);
// What a picture from a conversation is sent as.
constexpr std::string_view kPictureType = "image/jpeg";

std::string trimmedQuestionText(std::string_view text) {
    return trimmed(text, CharacterClass::WhiteSpace);
}

std::vector<EngineImage> requestImages(const std::vector<std::string>& pictures) {
    std::vector<EngineImage> images;
    for (const std::string& data : pictures)
        images.push_back(EngineImage{data, std::string(kPictureType)});
    return images;
}

}  // namespace

QuestionAnswering::QuestionAnswering(QuestionAnsweringEnvironment environment)
    : environment_(std::move(environment)) {}

AskOutcome QuestionAnswering::ask(std::string_view text,
                                  const std::vector<AssistantScreenshot>& screenshots) {
    std::string question = trimmedQuestionText(text);
    if (question.empty() && screenshots.empty())
        return AskOutcome::ignored;
    if (environment_.kind != AssistantCoordinatorKind::chat ||
        environment_.mode.get() != AssistantMode::chat)
        return AskOutcome::ignored;
    if (environment_.answering.get().contains(AssistantMode::chat))
        return AskOutcome::busy;

    std::vector<std::string> pictures;
    if (!screenshots.empty()) {
        std::vector<AssistantUtterance> lines = environment_.utterances.get();
        for (const AssistantScreenshot& screenshot : screenshots) {
            lines.push_back(
                AssistantUtterance::picture(screenshot, environment_.mainQueue.clock().now()));
            pictures.push_back(screenshot.requestData);
        }
        environment_.utterances.set(std::move(lines));
    }
    if (question.empty())
        question = imageQuestion(screenshots.size());
    answer(question, requestImages(pictures));
    return AskOutcome::accepted;
}

void QuestionAnswering::answer(std::string_view text, std::vector<EngineImage> images) {
    std::string question = trimmedQuestionText(text);
    if (question.empty())
        return;
    const AssistantMode current = environment_.mode.get();
    if (environment_.answering.get().contains(current))
        return;
    std::vector<AssistantUtterance> lines = environment_.utterances.get();
    lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::you, question,
                                               environment_.mainQueue.clock().now()));
    environment_.utterances.set(std::move(lines));
    environment_.saver.save(AssistantWorkspace::shown(current));

    AssistantAnswerRequest request{.mode = current, .question = std::move(question)};
    if (!images.empty())
        request.images = std::move(images);
    generate(std::move(request));
}

void QuestionAnswering::askFollowUp(std::string_view text,
                                    const std::optional<AssistantAnswer>& previous) {
    std::string asked = trimmedQuestionText(text);
    if (asked.empty())
        return;
    AssistantAnswerRequest request{.mode = environment_.mode.get()};
    if (previous) {
        request.instruction = "Answer the user's follow-up question: \"" + asked +
                              "\" Relate it to your previous answer where relevant.";
        request.earlierAnswer = previous->text;
        request.threadID = previous->thread();
    } else {
        request.instruction =
            "Answer the user's question about the conversation: \"" + asked + "\"";
    }
    request.origin = AssistantAnswer::FollowUp{std::move(asked)};
    generate(std::move(request));
}

void QuestionAnswering::refine(const AssistantAnswer& earlier, AssistantRefinement action) {
    generate(AssistantAnswerRequest{
        .mode = environment_.mode.get(),
        .origin = action,
        .earlierAnswer = earlier.text,
        .instruction = std::string(instruction(action)),
        .threadID = earlier.thread(),
    });
}

void QuestionAnswering::askAboutLine(const AssistantUtterance& utterance) {
    std::string line = trimmedQuestionText(utterance.text);
    if (line.empty())
        return;
    generate(AssistantAnswerRequest{
        .mode = environment_.mode.get(),
        .picked = PickedTranscriptLine{line, utterance.speaker == AssistantUtterance::Speaker::you},
        .question = line,
    });
}

void QuestionAnswering::answerLatestQuestion() {
    generate(AssistantAnswerRequest{
        .mode = environment_.mode.get(),
        .question = latestQuestion(environment_.utterances.get()),
    });
}

void QuestionAnswering::startAutomaticAnswer(const AssistantWorkspace& place,
                                             std::string question) {
    generate(AssistantAnswerRequest{
        .mode = AssistantMode::liveAnswers,
        .workspace = place,
        .question = std::move(question),
    });
}

void QuestionAnswering::generate(AssistantAnswerRequest request) {
    const AssistantMode running = request.mode;
    if (environment_.answering.get().contains(running))
        return;
    const AssistantWorkspace place = request.workspace.value_or(AssistantWorkspace::shown(running));
    const AssistantConversation asking = environment_.workspaces.conversation(place);

    const AppSettings& settings = environment_.settings;
    const std::string engineID = settings.assistantEngineIDFor(running);
    const std::string replyLanguage =
        TranslationLanguage{assistantLanguageFor(settings, running)}.promptName();
    const AssistantSessionSetup setup = environment_.saver.sessionSetupForPrompt(place, engineID);

    // The budget is sized without pictures and with the widest request form of the notes.
    const std::string estimatePrompt = answerSystemPrompt(
        {running, replyLanguage, setup, request.earlierAnswer, request.instruction, request.picked},
        false, MeetingTranscriptScope::matchedExcerpts);
    const std::int64_t budget = transcriptBudget(engineContextWindow(settings, engineID).tokens,
                                                 estimatedTokenCount(estimatePrompt));

    if (asking.utterances.empty() && !(request.instruction && request.earlierAnswer)) {
        environment_.statusMessage.set(
            localized("AssistantCoordinator", "Nothing has been said yet."));
        return;
    }

    std::vector<EngineImage> images;
    if (request.images)
        images = std::move(*request.images);
    else if (!PolishEngineChoice::fromID(engineID).isBuiltin())
        images = requestImages(latestScreenshotImages(asking));

    std::optional<std::string> key;
    if (const std::shared_ptr<TextPolishEngine> engine =
            environment_.makeEngine ? environment_.makeEngine(engineID, kAskedEngineTimeout)
                                    : nullptr)
        key = agentSessionKey(*engine, engineID, running, replyLanguage, setup);

    AssistantAnswerRun run;
    run.mode = running;
    run.engineID = engineID;
    run.replyLanguage = replyLanguage;
    run.setup = setup;
    run.origin = request.origin;
    run.earlierAnswer = request.earlierAnswer;
    run.instruction = request.instruction;
    run.picked = request.picked;
    run.images = std::move(images);
    run.budget = budget;
    run.token = asking.token;
    run.utterances = asking.utterances;
    run.answers = asking.answers;
    if (run.isPlain() && key && asking.agentSessionKey == key)
        run.resume = asking.agentSession;
    if (asking.agentSession && asking.agentSessionKey != key) {
        coordinatorLog().info("Assistant {} session abandoned — the engine or its prompt changed",
                              rawValue(running));
    }
    run.sessionKey = std::move(key);

    const UtterancesSinceDelivery sinceMark =
        utterancesSinceDelivery(asking.utterances, asking.agentDelivery.utterance);
    run.utterancesSinceMark.assign(sinceMark.utterances.begin(), sinceMark.utterances.end());
    run.markValid = sinceMark.markIsValid;
    const auto answersSinceMark = answersSinceDelivery(asking.answers, asking.agentDelivery.answer);
    run.answersSinceMark.assign(answersSinceMark.begin(), answersSinceMark.end());

    const std::optional<Uuid> lastUtterance =
        asking.utterances.empty() ? std::nullopt : std::optional(asking.utterances.back().id);
    // Only a plain answer of an engine that keeps agent sessions has reached one: an answer of
    // another engine leaves the mark, so that a session resumed later still gets what was said
    // and answered meanwhile.
    const bool delivers = run.isPlain() && run.sessionKey.has_value();
    const std::weak_ptr<int> alive = lifetime_;

    environment_.runs.start(GenerationRequest{
        .mode = running,
        .token = asking.token,
        .producer =
            [this, alive, run = std::move(run)](GenerationContext context,
                                                GenerationFinish finish) mutable {
                if (alive.expired())
                    return finish(fail(staleConversationError()));
                run.cancellation = context.cancellation;
                environment_.runner.run(std::move(run),
                                        [finish = std::move(finish)](Result<StreamedReply> reply) {
                                            if (!reply)
                                                return finish(fail(reply.error()));
                                            finish(std::move(reply->text));
                                        });
            },
        .notice = std::nullopt,
        .threadID = request.threadID,
        .question = [question = request.question] { return question; },
        .origin = request.origin,
        .meetingOutput = std::nullopt,
        .afterStore =
            [this, alive, delivers, lastUtterance](const AssistantWorkspace& stored) {
                if (!alive.expired() && delivers)
                    markDelivered(lastUtterance, stored);
            },
    });
}

void QuestionAnswering::markDelivered(std::optional<Uuid> lastUtterance,
                                      const AssistantWorkspace& place) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    AssistantConversation delivered = workspaces.conversation(place);
    if (delivered.answers.empty())
        return;
    delivered.agentDelivery = AssistantDeliveryMark{lastUtterance, delivered.answers.back().id};
    workspaces.store(std::move(delivered), place);
}

std::optional<std::string> QuestionAnswering::agentSessionKey(
    const TextPolishEngine& engine, std::string_view engineID, AssistantMode running,
    const std::string& replyLanguage, const AssistantSessionSetup& setup) const {
    if (!dynamic_cast<const StreamingEngine*>(&engine))
        return std::nullopt;
    // The agent's settings: those of its remote model, else the defaults it runs with.
    ClaudeCodeConfig config;
    const PolishEngineChoice choice = PolishEngineChoice::fromID(engineID);
    if (choice.remoteID) {
        if (const std::optional<RemoteModel> model =
                remoteModel(environment_.settings, *choice.remoteID))
            config = ClaudeCodeConfig::of(*model).value_or(ClaudeCodeConfig{});
    }
    const std::string plainPrompt = answerSystemPrompt(
        {running, replyLanguage, setup, std::nullopt, std::nullopt, std::monostate{}}, false,
        MeetingTranscriptScope::whole);
    return config.sessionKey() + "|" + promptDigest(plainPrompt);
}

}  // namespace korvane
