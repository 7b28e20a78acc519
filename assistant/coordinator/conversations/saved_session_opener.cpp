// Opening a saved session in the coordinator that owns its mode, without losing what is in
// flight.

#include "assistant/coordinator/conversations/saved_session_opener.h"

#include "assistant/coordinator/conversations/conversation_lifecycle.h"
#include "assistant/coordinator/conversations/conversation_pictures.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/labelling/session_labeller.h"
#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

SavedSessionOpener::SavedSessionOpener(SavedSessionOpenerEnvironment environment)
    : environment_(environment) {}

void SavedSessionOpener::open(const AssistantSessionRecord& record) {
    const AssistantMode sessionMode = record.effectiveMode();
    if (sessionMode != ownedMode(environment_.kind))
        return;
    ConversationWorkspaces& workspaces = environment_.workspaces;
    if (environment_.mode.get() != sessionMode)
        environment_.lifecycle.switchMode(sessionMode);

    const AssistantConversation* parked = workspaces.parked(sessionMode);
    const bool hasParked = parked != nullptr;
    if (hasParked && parked->sessionID == record.id) {
        environment_.lifecycle.unparkCapture(sessionMode);
        return;
    }
    if (environment_.activeSessionID.get() == record.id)
        return;

    // Make room for the session.
    const AssistantWorkspace shown = AssistantWorkspace::shown(sessionMode);
    environment_.saver.save(shown);
    if (!hasParked && environment_.captureModes.get().contains(sessionMode)) {
        // The live conversation keeps its token and its setup, and its lines keep arriving there.
        AssistantConversation live = workspaces.currentConversation();
        live.parkedSetup = environment_.sessionSetup.get();
        workspaces.park(sessionMode, std::move(live));
    } else {
        workspaces.detachIfAnswering();
        environment_.labeller.titleSessionIfNeeded(environment_.activeSessionID.get());
    }
    if (adoptDetachedConversation(record))
        return;

    // A new token: results for the conversation shown before no longer reach these fields.
    AssistantConversation opened;
    SavedConversationContent content = savedConversationContent(record);
    opened.utterances = std::move(content.utterances);
    opened.answers = std::move(content.answers);
    opened.sessionID = record.id;
    opened.sessionStartedAt = record.startedAt;
    opened.sessionLabels = record.labels.value_or(std::vector<std::string>{});
    opened.calendarEvent = record.calendarEvent;
    opened.meetingSetup = record.meetingSetup;
    opened.sessionTemplateName = workspaces.shownTemplateName();
    opened.setupCameFromOpenedSession = workspaces.shownSetupCameFromOpenedSession();
    if (sessionMode == AssistantMode::liveAnswers) {
        // The session's scenario with the rest of the user's setup; a new conversation goes back
        // to the template's.
        opened.sessionTemplateName = record.templateName;
        AssistantSessionSetup setup = environment_.sessionSetup.get();
        setup.scenario = record.scenario;
        environment_.sessionSetup.set(setup);
        opened.setupCameFromOpenedSession = true;
    }
    if (!opened.answers.empty()) {
        opened.agentDelivery.answer = opened.answers.back().id;
        opened.notesUtteranceCount = static_cast<std::int64_t>(opened.utterances.size());
    }
    const std::vector<AssistantUtterance> lines = opened.utterances;
    workspaces.showConversation(std::move(opened));
    environment_.pictures.restoreScreenshots(shown, lines);
    workspaces.refreshCaptureIndexes();
}

SavedConversationContent savedConversationContent(const AssistantSessionRecord& record) {
    SavedConversationContent content;
    content.utterances.reserve(record.lines.size());
    for (const AssistantSessionLine& line : record.lines)
        content.utterances.push_back(AssistantUtterance::restored(line));
    content.answers.reserve(record.answers.size());
    for (const AssistantSessionAnswer& saved : record.answers)
        content.answers.push_back(AssistantAnswer::restored(saved, record.effectiveMode()));
    return content;
}

bool SavedSessionOpener::adoptDetachedConversation(const AssistantSessionRecord& record) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::optional<Uuid> held =
        workspaces.detachedTokenOfSession(environment_.mode.get(), record.id);
    if (!held)
        return false;
    AssistantConversation adopted = std::move(workspaces.takeDetached(*held)->conversation);
    if (adopted.parkedSetup)
        environment_.sessionSetup.set(*adopted.parkedSetup);
    adopted.parkedSetup.reset();
    // Its own token stays, so a run still writing for it lands on screen.
    const std::vector<AssistantUtterance> lines = adopted.utterances;
    workspaces.showConversation(std::move(adopted));
    environment_.pictures.restoreScreenshots(AssistantWorkspace::shown(environment_.mode.get()),
                                             lines);
    workspaces.refreshCaptureIndexes();
    return true;
}

}  // namespace korvane
