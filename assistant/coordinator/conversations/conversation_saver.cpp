// The record a conversation is stored as, what its first save fills in, and when the store is
// left alone.

#include "assistant/coordinator/conversations/conversation_saver.h"

#include <algorithm>

#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/meetings/attendee_list.h"

namespace korvane {

AssistantSessionLine sessionLine(const AssistantUtterance& utterance) {
    AssistantSessionLine line;
    line.date = utterance.date;
    if (utterance.isPicture()) {
        line.kind = AssistantSessionLine::Kind::screenshot;
        line.screenshotID = utterance.screenshot ? std::optional(utterance.screenshot->id)
                                                 : utterance.restoredScreenshotID;
        return line;
    }
    line.kind = utterance.speaker == AssistantUtterance::Speaker::you
                    ? AssistantSessionLine::Kind::you
                    : AssistantSessionLine::Kind::them;
    line.text = utterance.text;
    return line;
}

AssistantSessionAnswer sessionAnswer(const AssistantAnswer& answer) {
    return AssistantSessionAnswer{
        .text = answer.text,
        .model = answer.model,
        .date = answer.date,
        .question = answer.question,
        .origin = answer.origin ? std::optional(savedOriginText(*answer.origin)) : std::nullopt,
        .answerID = answer.id,
        .threadID = answer.threadID,
        .meetingOutput = answer.meetingOutput,
        .originalText = answer.originalText,
        .editedAt = answer.editedAt,
    };
}

std::optional<WallTime> sessionEndDate(std::span<const AssistantUtterance> utterances,
                                       std::span<const AssistantAnswer> answers,
                                       AssistantMode mode) {
    const std::optional<WallTime> lastLine =
        utterances.empty() ? std::nullopt : std::optional(utterances.back().date);
    const std::optional<WallTime> lastAnswer =
        answers.empty() ? std::nullopt : std::optional(answers.back().date);
    if (mode != AssistantMode::chat)
        return lastLine ? lastLine : lastAnswer;
    if (lastLine && lastAnswer)
        return std::max(*lastLine, *lastAnswer);
    return lastLine ? lastLine : lastAnswer;
}

ConversationSaver::ConversationSaver(ConversationSaverEnvironment environment)
    : environment_(environment) {}

AssistantSessionSetup ConversationSaver::sessionSetupIn(const AssistantWorkspace& place) const {
    const ConversationWorkspaces& workspaces = environment_.workspaces;
    switch (workspaces.modeOf(place)) {
        case AssistantMode::meetingNotes: {
            const AssistantMeetingSetup setup =
                workspaces.conversation(place).meetingSetup.value_or(
                    defaultMeetingSetup(environment_.settings));
            return AssistantSessionSetup{
                .scenario = AssistantScenario::meeting,
                .role = setup.role,
                .attendees = formatAttendeeList(setup.guests),
                .context = setup.background,
                .attendeesArePartial = setup.guestsArePartial,
                .attendeesFromCalendar = setup.guestsFromCalendar,
            };
        }
        case AssistantMode::chat:
            return AssistantSessionSetup{};
        case AssistantMode::liveAnswers:
            break;
    }
    if (!std::holds_alternative<AssistantWorkspace::Mode>(place.place))
        if (std::optional<AssistantSessionSetup> parked =
                workspaces.conversation(place).parkedSetup)
            return *parked;
    return environment_.sessionSetup.get();
}

AssistantSessionSetup ConversationSaver::sessionSetupForPrompt(const AssistantWorkspace& place,
                                                               std::string_view engineID) const {
    return sessionSetupIn(place).forPrompt(engineID,
                                           environment_.settings.calendarSendNamesToRemote.get());
}

void ConversationSaver::save(const AssistantWorkspace& place) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const AssistantMode savedMode = workspaces.modeOf(place);
    AssistantConversation saved = workspaces.conversation(place);
    if (saved.utterances.empty() && saved.answers.empty())
        return;
    if (!saved.sessionID) {
        saved.sessionID = Uuid::random();
        saved.sessionStartedAt =
            saved.utterances.empty() ? saved.answers.front().date : saved.utterances.front().date;
        if (saved.sessionLabels.empty())
            saved.sessionLabels = defaultSessionLabels(environment_.settings, savedMode);
        if (savedMode == AssistantMode::meetingNotes && !saved.meetingSetup)
            saved.meetingSetup = defaultMeetingSetup(environment_.settings);
        workspaces.store(saved, place);
    }
    if (!saved.sessionID || !saved.sessionStartedAt)
        return;

    AssistantSessionRecord record;
    record.id = *saved.sessionID;
    record.startedAt = *saved.sessionStartedAt;
    record.endedAt =
        sessionEndDate(saved.utterances, saved.answers, savedMode).value_or(record.startedAt);
    record.scenario = sessionSetupIn(place).scenario;
    if (savedMode == AssistantMode::liveAnswers)
        record.templateName = saved.sessionTemplateName;
    record.lines.reserve(saved.utterances.size());
    for (const AssistantUtterance& utterance : saved.utterances)
        record.lines.push_back(sessionLine(utterance));
    record.answers.reserve(saved.answers.size());
    for (const AssistantAnswer& answer : saved.answers)
        record.answers.push_back(sessionAnswer(answer));
    record.mode = savedMode;
    if (std::vector<std::string> labels = normalizedAssistantLabels(saved.sessionLabels);
        !labels.empty())
        record.labels = std::move(labels);
    record.calendarEvent = saved.calendarEvent;
    if (savedMode == AssistantMode::meetingNotes)
        record.meetingSetup = saved.meetingSetup;

    if (const std::optional<AssistantSessionRecord> stored =
            environment_.sessions.session(record.id);
        stored && stored->hasSameContent(record))
        return;
    if (!environment_.sessions.upsert(std::move(record)))
        return;
    for (const AssistantUtterance& utterance : saved.utterances)
        if (utterance.screenshot)
            environment_.screenshots.store(*utterance.screenshot);
}

}  // namespace korvane
