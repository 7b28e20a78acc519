// Starting over: the shown conversation is saved and, while an answer is still written for it,
// kept aside as a detached conversation that the answer finds by its token; an empty one takes
// its place. Also the coordinator-wide view of the saved sessions held open, and what a deleted
// session takes with it.

#include "assistant/coordinator/assistant_coordinator.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant_template.h"

namespace korvane {

void AssistantCoordinator::newConversation() {
    const AssistantWorkspace shown = AssistantWorkspace::shown(mode.get());
    saveConversation(shown);
    const std::optional<Uuid> previousSession = activeSessionID.get();
    detachIfAnswering();
    resetConversation();
    titleSessionIfNeeded(previousSession);
}

void AssistantCoordinator::detachIfAnswering() {
    const Uuid token = conversationToken_;
    if (detached_.contains(token))
        return;
    bool answered = false;
    for (const auto& [running, runningToken] : answeringTokens.get())
        answered = answered || runningToken == token;
    if (!answered)
        return;
    AssistantConversation aside = currentConversation();
    aside.parkedSetup = sessionSetup.get();
    detached_.insert_or_assign(token, DetachedConversation{mode.get(), std::move(aside)});
}

void AssistantCoordinator::resetConversation() {
    // A new token first, so results of older runs no longer reach the shown fields. The template
    // name and where the setup came from belong to the setup, which is restored below.
    AssistantConversation empty;
    empty.sessionTemplateName = sessionTemplateName_;
    empty.setupCameFromOpenedSession = setupCameFromOpenedSession_;
    store(std::move(empty), AssistantWorkspace::shown(mode.get()));
    youVolatile.set("");
    themVolatile.set("");
    statusMessage.set(std::nullopt);
    restoreDefaultSessionSetup();
    refreshCaptureIndexes();
}

void AssistantCoordinator::restoreDefaultSessionSetup() {
    if (!setupCameFromOpenedSession_)
        return;
    setupCameFromOpenedSession_ = false;
    const std::optional<AssistantTemplate> selected = selectedTemplate(environment_.settings);
    sessionSetup.set(AssistantSessionSetup::from(selected));
    sessionTemplateName_ = selected ? std::optional(selected->name) : std::nullopt;
}

std::set<Uuid> AssistantCoordinator::sessionIDsInUse() {
    return sessionIDsInUse({&panel(), &chat(), &meetings()});
}

void AssistantCoordinator::sessionDeleted(Uuid sessionID) {
    sessionDeleted(sessionID, {&panel(), &chat(), &meetings()});
}

std::set<Uuid> AssistantCoordinator::sessionIDsInUse(
    const std::vector<AssistantCoordinator*>& coordinators) {
    std::set<Uuid> inUse;
    for (const AssistantCoordinator* coordinator : coordinators)
        inUse.merge(coordinator->heldSessionIDs());
    return inUse;
}

void AssistantCoordinator::sessionDeleted(Uuid sessionID,
                                          const std::vector<AssistantCoordinator*>& coordinators) {
    for (AssistantCoordinator* coordinator : coordinators)
        coordinator->dropDeletedSession(sessionID);
}

std::set<Uuid> AssistantCoordinator::heldSessionIDs() const {
    std::set<Uuid> held = capturingSessionIDs.get();
    if (const std::optional<Uuid> shown = activeSessionID.get())
        held.insert(*shown);
    const auto add = [&held](const AssistantConversation& kept) {
        if (kept.sessionID)
            held.insert(*kept.sessionID);
    };
    for (const auto& [stashedMode, stashed] : stash_)
        add(stashed);
    for (const auto& [parkedMode, parked] : parkedCaptures_)
        add(parked);
    for (const auto& [token, aside] : detached_)
        add(aside.conversation);
    return held;
}

void AssistantCoordinator::dropDeletedSession(Uuid sessionID) {
    if (activeSessionID.get() == sessionID)
        resetConversation();
    // A capture of it parked behind another conversation goes on into an empty one, as the shown
    // one does, so that its next line does not save the deleted session again.
    bool parkedDropped = false;
    for (auto& [parkedMode, parked] : parkedCaptures_) {
        if (parked.sessionID != sessionID)
            continue;
        AssistantConversation fresh;
        fresh.parkedSetup = std::move(parked.parkedSetup);
        parked = std::move(fresh);
        parkedDropped = true;
    }
    if (parkedDropped)
        refreshCaptureIndexes();
    std::vector<std::shared_ptr<GenerationTask>> stopping;
    for (auto entry = detached_.begin(); entry != detached_.end();) {
        const auto& [token, aside] = *entry;
        if (aside.conversation.sessionID != sessionID) {
            ++entry;
            continue;
        }
        const auto running = answeringTokens.get().find(aside.mode);
        const auto task = generations_.find(aside.mode);
        if (running != answeringTokens.get().end() && running->second == token &&
            task != generations_.end())
            stopping.push_back(task->second);
        entry = detached_.erase(entry);
    }
    for (const auto& task : stopping)
        cancelGeneration(task);
}

}  // namespace korvane
