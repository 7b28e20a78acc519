// Starting over, switching modes, bringing a parked capture back, and what a deleted session
// takes with it.

#include "assistant/coordinator/conversations/conversation_lifecycle.h"

#include "assistant/coordinator/answering/generation_runs.h"
#include "assistant/coordinator/capture/microphone_mute.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/labelling/session_labeller.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_template.h"

namespace korvane {

namespace {

// The template of `templates` whose id text equals `templateID`; none for an empty or stale id.
std::optional<AssistantTemplate> templateWithID(const std::vector<AssistantTemplate>& templates,
                                                const std::string& templateID) {
    for (const AssistantTemplate& candidate : templates)
        if (!templateID.empty() && candidate.id.toString() == templateID)
            return candidate;
    return std::nullopt;
}

}  // namespace

ConversationLifecycle::ConversationLifecycle(ConversationLifecycleEnvironment environment)
    : environment_(environment) {}

void ConversationLifecycle::newConversation() {
    const AssistantWorkspace shown = AssistantWorkspace::shown(environment_.mode.get());
    environment_.saver.save(shown);
    const std::optional<Uuid> previousSession = environment_.activeSessionID.get();
    environment_.workspaces.detachIfAnswering();
    resetConversation();
    environment_.labeller.titleSessionIfNeeded(previousSession);
}

void ConversationLifecycle::resetConversation() {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    // A new token first, so results of older runs no longer reach the shown fields. The template
    // name and where the setup came from belong to the setup, which is restored below.
    AssistantConversation empty;
    empty.sessionTemplateName = workspaces.shownTemplateName();
    empty.setupCameFromOpenedSession = workspaces.shownSetupCameFromOpenedSession();
    workspaces.store(std::move(empty), AssistantWorkspace::shown(environment_.mode.get()));
    environment_.youVolatile.set("");
    environment_.themVolatile.set("");
    environment_.statusMessage.set(std::nullopt);
    restoreDefaultSessionSetup();
    workspaces.refreshCaptureIndexes();
}

void ConversationLifecycle::restoreDefaultSessionSetup() {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    if (!workspaces.shownSetupCameFromOpenedSession())
        return;
    const std::optional<AssistantTemplate> selected = selectedTemplate(environment_.settings);
    workspaces.setShownSetupSource(selected ? std::optional(selected->name) : std::nullopt, false);
    environment_.sessionSetup.set(AssistantSessionSetup::from(selected));
}

void ConversationLifecycle::followSelectedTemplate(const std::vector<AssistantTemplate>& templates,
                                                   const std::string& templateID) {
    const std::optional<AssistantTemplate> chosen = templateWithID(templates, templateID);
    environment_.sessionSetup.set(AssistantSessionSetup::from(chosen));
    environment_.workspaces.setShownSetupSource(
        chosen ? std::optional(chosen->name) : std::nullopt,
        environment_.workspaces.shownSetupCameFromOpenedSession());
}

void ConversationLifecycle::switchMode(AssistantMode target) {
    Observable<AssistantMode>& mode = environment_.mode;
    if (target == mode.get() || environment_.kind != AssistantCoordinatorKind::panel ||
        target != AssistantMode::liveAnswers)
        return;
    ConversationWorkspaces& workspaces = environment_.workspaces;
    environment_.saver.save(AssistantWorkspace::shown(mode.get()));
    workspaces.stash(mode.get(), workspaces.currentConversation());
    mode.set(AssistantMode::liveAnswers);
    AssistantConversation shown =
        workspaces.takeStashed(AssistantMode::liveAnswers).value_or(AssistantConversation{});
    if (environment_.captureModes.get().empty() && shown.utterances.empty() &&
        shown.answers.empty())
        environment_.microphoneMute.set(false);
    workspaces.showConversation(std::move(shown));
}

void ConversationLifecycle::unparkCapture(AssistantMode parkedMode) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    std::optional<AssistantConversation> capture = workspaces.takeParked(parkedMode);
    if (!capture)
        return;

    const AssistantWorkspace place = AssistantWorkspace::shown(parkedMode);
    environment_.saver.save(place);
    environment_.labeller.titleSessionIfNeeded(workspaces.conversation(place).sessionID);
    const bool shown = environment_.mode.get() == parkedMode;
    // An answer still written for the conversation leaving the screen must find it, with the
    // setup it was shown with.
    if (shown)
        workspaces.detachIfAnswering();
    if (capture->parkedSetup)
        environment_.sessionSetup.set(*capture->parkedSetup);
    capture->parkedSetup.reset();
    if (shown)
        workspaces.showConversation(std::move(*capture));
    else
        workspaces.stash(parkedMode, std::move(*capture));
    workspaces.refreshCaptureIndexes();
}

void ConversationLifecycle::dropDeletedSession(Uuid sessionID) {
    if (environment_.activeSessionID.get() == sessionID)
        resetConversation();
    for (const auto& [token, aside] : environment_.workspaces.forgetSession(sessionID))
        environment_.runs.stopRunFor(aside.mode, token);
}

}  // namespace korvane
