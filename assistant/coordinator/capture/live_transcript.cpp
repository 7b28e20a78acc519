// The road from the two audio sides' texts to transcript lines: the volatile texts, final lines
// in every capturing conversation with loudspeaker echo kept out, and the automatic answer to a
// question of the other side.

#include "assistant/coordinator/capture/live_transcript.h"

#include "assistant/coordinator/answering/latest_question.h"
#include "assistant/coordinator/answering/question_answering.h"
#include "assistant/coordinator/capture/echoed_lines.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "core/scheduling/scheduler.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

using Speaker = AssistantUtterance::Speaker;

}  // namespace

LiveTranscript::LiveTranscript(LiveTranscriptEnvironment environment) : environment_(environment) {}

void LiveTranscript::setVolatileText(const std::string& text, Speaker speaker) {
    if (!environment_.workspaces.isCapturing())
        return;
    if (speaker == Speaker::them)
        environment_.themVolatile.set(text);
    else if (!environment_.isMicMuted.get())
        environment_.youVolatile.set(text);
}

void LiveTranscript::addFinalLine(const std::string& text, Speaker speaker) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::vector<std::pair<AssistantMode, AssistantWorkspace>> targets =
        workspaces.captureWorkspaces();
    if (targets.empty())
        return;
    const WallTime now = environment_.mainQueue.clock().now();
    if (workspaces.isCapturing())
        (speaker == Speaker::you ? environment_.youVolatile : environment_.themVolatile).set("");
    // Every capturing conversation gets its own copy of the line, saved at once.
    for (const auto& [targetMode, place] : targets) {
        if (isEchoLine(text, speaker, now, place))
            continue;
        const AssistantUtterance line = AssistantUtterance::spoken(speaker, text, now);
        AssistantConversation changed = workspaces.conversation(place);
        changed.utterances.push_back(line);
        workspaces.store(std::move(changed), place);
        environment_.saver.save(place);
        autoAnswerIfNeeded(line, targetMode, place);
    }
    workspaces.refreshCaptureIndexes();
}

bool LiveTranscript::isEchoLine(const std::string& text, Speaker speaker, WallTime date,
                                const AssistantWorkspace& place) {
    if (!environment_.settings.assistantEchoCancellation.get())
        return false;
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::vector<AssistantUtterance> lines = workspaces.conversation(place).utterances;
    if (speaker == Speaker::them) {
        // The loudspeakers said it: the microphone's copies of it go, the line itself stays.
        const std::vector<std::size_t> echoes = echoMatches(text, Speaker::you, lines, date);
        if (!echoes.empty()) {
            coordinatorLog().debug("Removed {} mic line(s) echoing this system-audio line",
                                   echoes.size());
            AssistantConversation changed = workspaces.conversation(place);
            for (auto index = echoes.rbegin(); index != echoes.rend(); ++index)
                changed.removeUtterance(*index);
            workspaces.store(std::move(changed), place);
        }
        return false;
    }
    if (echoMatches(text, Speaker::them, lines, date).empty())
        return false;
    coordinatorLog().debug("Dropped a mic line echoing system audio");
    if (workspaces.isCapturing())
        environment_.youVolatile.set("");
    return true;
}

void LiveTranscript::autoAnswerIfNeeded(const AssistantUtterance& utterance, AssistantMode lineMode,
                                        const AssistantWorkspace& place) {
    if (lineMode != AssistantMode::liveAnswers ||
        !environment_.settings.assistantAutoAnswer.get() || utterance.speaker != Speaker::them ||
        !holdsQuestionMark(utterance.text))
        return;
    ConversationWorkspaces& workspaces = environment_.workspaces;
    if (environment_.answeringModes.get().contains(AssistantMode::liveAnswers)) {
        // Answered when the running answer ends.
        AssistantConversation changed = workspaces.conversation(place);
        changed.pendingAutoAnswer = true;
        workspaces.store(std::move(changed), place);
        return;
    }
    if (std::optional<std::string> question =
            latestQuestion(workspaces.conversation(place).utterances))
        environment_.answering.startAutomaticAnswer(place, std::move(*question));
}

void LiveTranscript::answerPendingQuestion(AssistantMode running, Uuid token) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::optional<AssistantWorkspace> after = workspaces.workspace(token);
    if (!after)
        return;
    AssistantConversation pending = workspaces.conversation(*after);
    if (!pending.pendingAutoAnswer)
        return;
    pending.pendingAutoAnswer = false;
    workspaces.store(std::move(pending), *after);
    if (workspaces.liveWorkspace(running) == after && running == AssistantMode::liveAnswers &&
        environment_.settings.assistantAutoAnswer.get()) {
        if (std::optional<std::string> question =
                latestQuestion(workspaces.conversation(*after).utterances)) {
            ++automaticAnswersStarted_;
            environment_.answering.startAutomaticAnswer(*after, std::move(*question));
        }
    }
}

}  // namespace korvane
