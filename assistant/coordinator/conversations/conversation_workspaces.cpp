// The shown conversation spread over the coordinator's fields, the stashed, parked and detached
// ones beside it, how a workspace or a token finds its conversation, and how a changed copy is
// written back.

#include "assistant/coordinator/conversations/conversation_workspaces.h"

#include <algorithm>

namespace korvane {

namespace {

// Modes as every list of them is ordered: by raw value, "chat", "liveAnswers", "meetingNotes".
std::vector<AssistantMode> inRawValueOrder(const std::set<AssistantMode>& modes) {
    std::vector<AssistantMode> ordered(modes.begin(), modes.end());
    std::sort(ordered.begin(), ordered.end(),
              [](AssistantMode a, AssistantMode b) { return rawValue(a) < rawValue(b); });
    return ordered;
}

template <class T>
void setIfChanged(Observable<T>& observable, T value) {
    if (!(observable.get() == value))
        observable.set(std::move(value));
}

}  // namespace

ConversationWorkspaces::ConversationWorkspaces(ConversationWorkspacesEnvironment environment)
    : environment_(environment) {}

AssistantConversation ConversationWorkspaces::currentConversation() const {
    AssistantConversation shown;
    shown.token = shownToken_;
    shown.utterances = environment_.utterances.get();
    shown.answers = environment_.answers.get();
    shown.sessionID = environment_.activeSessionID.get();
    shown.sessionStartedAt = shownStartedAt_;
    shown.sessionTemplateName = shownTemplateName_;
    shown.sessionLabels = environment_.sessionLabels.get();
    shown.calendarEvent = environment_.calendarEvent.get();
    shown.meetingSetup = environment_.meetingSetup.get();
    shown.calendarAttendeesRemoved = shownCalendarAttendeesRemoved_;
    shown.setupCameFromOpenedSession = shownSetupCameFromOpenedSession_;
    shown.pendingAutoAnswer = shownPendingAutoAnswer_;
    shown.notesUtteranceCount = shownNotesUtteranceCount_;
    shown.agentSession = shownAgentSession_;
    shown.agentSessionKey = shownAgentSessionKey_;
    shown.agentDelivery = shownAgentDelivery_;
    return shown;
}

AssistantConversation ConversationWorkspaces::conversation(const AssistantWorkspace& place) const {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place)) {
        if (shown->mode == environment_.mode.get())
            return currentConversation();
        const auto stashed = stash_.find(shown->mode);
        return stashed != stash_.end() ? stashed->second : AssistantConversation{};
    }
    if (const auto* capturing = std::get_if<AssistantWorkspace::Capturing>(&place.place)) {
        const auto parked = parkedCaptures_.find(capturing->mode);
        return parked != parkedCaptures_.end() ? parked->second : AssistantConversation{};
    }
    const auto& token = std::get<AssistantWorkspace::Detached>(place.place).token;
    const auto entry = detached_.find(token);
    return entry != detached_.end() ? entry->second.conversation : AssistantConversation{};
}

void ConversationWorkspaces::store(AssistantConversation changed, const AssistantWorkspace& place) {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place)) {
        if (shown->mode != environment_.mode.get()) {
            stash_[shown->mode] = std::move(changed);
            return;
        }
        shownToken_ = changed.token;
        environment_.utterances.set(std::move(changed.utterances));
        environment_.answers.set(std::move(changed.answers));
        environment_.activeSessionID.set(changed.sessionID);
        shownStartedAt_ = changed.sessionStartedAt;
        shownTemplateName_ = std::move(changed.sessionTemplateName);
        environment_.sessionLabels.set(std::move(changed.sessionLabels));
        environment_.calendarEvent.set(std::move(changed.calendarEvent));
        environment_.meetingSetup.set(std::move(changed.meetingSetup));
        shownCalendarAttendeesRemoved_ = std::move(changed.calendarAttendeesRemoved);
        shownSetupCameFromOpenedSession_ = changed.setupCameFromOpenedSession;
        shownPendingAutoAnswer_ = changed.pendingAutoAnswer;
        shownNotesUtteranceCount_ = changed.notesUtteranceCount;
        shownAgentSession_ = std::move(changed.agentSession);
        shownAgentSessionKey_ = std::move(changed.agentSessionKey);
        shownAgentDelivery_ = changed.agentDelivery;
        return;
    }
    if (const auto* capturing = std::get_if<AssistantWorkspace::Capturing>(&place.place)) {
        const auto parked = parkedCaptures_.find(capturing->mode);
        if (parked != parkedCaptures_.end())
            parked->second = std::move(changed);
        return;
    }
    const auto& token = std::get<AssistantWorkspace::Detached>(place.place).token;
    const auto entry = detached_.find(token);
    if (entry != detached_.end())
        entry->second.conversation = std::move(changed);
}

AssistantMode ConversationWorkspaces::modeOf(const AssistantWorkspace& place) const {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place))
        return shown->mode;
    if (const auto* capturing = std::get_if<AssistantWorkspace::Capturing>(&place.place))
        return capturing->mode;
    const auto entry = detached_.find(std::get<AssistantWorkspace::Detached>(place.place).token);
    return entry != detached_.end() ? entry->second.mode : environment_.mode.get();
}

void ConversationWorkspaces::showConversation(AssistantConversation shown) {
    store(std::move(shown), AssistantWorkspace::shown(environment_.mode.get()));
    environment_.youVolatile.set("");
    environment_.themVolatile.set("");
    environment_.statusMessage.set(std::nullopt);
}

std::optional<AssistantWorkspace> ConversationWorkspaces::workspace(Uuid token) const {
    if (token == shownToken_)
        return AssistantWorkspace::shown(environment_.mode.get());
    for (const auto& [parkedMode, parked] : parkedCaptures_)
        if (parked.token == token)
            return AssistantWorkspace::capturing(parkedMode);
    for (const auto& [stashedMode, stashed] : stash_)
        if (stashed.token == token)
            return AssistantWorkspace::shown(stashedMode);
    if (detached_.contains(token))
        return AssistantWorkspace::detached(token);
    return std::nullopt;
}

std::optional<AssistantWorkspace> ConversationWorkspaces::liveWorkspace(
    AssistantMode target) const {
    if (!environment_.captureModes.get().contains(target))
        return std::nullopt;
    if (parkedCaptures_.contains(target))
        return AssistantWorkspace::capturing(target);
    return AssistantWorkspace::shown(target);
}

std::vector<std::pair<AssistantMode, AssistantWorkspace>>
ConversationWorkspaces::captureWorkspaces() const {
    std::vector<std::pair<AssistantMode, AssistantWorkspace>> places;
    for (AssistantMode capturing : inRawValueOrder(environment_.captureModes.get()))
        places.emplace_back(capturing, *liveWorkspace(capturing));
    return places;
}

void ConversationWorkspaces::refreshCaptureIndexes() {
    std::set<AssistantMode> parked;
    std::set<Uuid> sessionIDs;
    for (const auto& [capturing, place] : captureWorkspaces()) {
        if (std::holds_alternative<AssistantWorkspace::Capturing>(place.place))
            parked.insert(capturing);
        if (const std::optional<Uuid> id = conversation(place).sessionID)
            sessionIDs.insert(*id);
    }
    setIfChanged(environment_.parkedCaptureModes, std::move(parked));
    setIfChanged(environment_.capturingSessionIDs, std::move(sessionIDs));
}

bool ConversationWorkspaces::hasTranscript(AssistantMode target) const {
    const std::optional<AssistantWorkspace> place = liveWorkspace(target);
    return place && !conversation(*place).utterances.empty();
}

bool ConversationWorkspaces::hasConversationContent() const {
    return !environment_.utterances.get().empty() || !environment_.answers.get().empty();
}

bool ConversationWorkspaces::isCapturing() const {
    const AssistantMode current = environment_.mode.get();
    return environment_.captureModes.get().contains(current) &&
           !environment_.parkedCaptureModes.get().contains(current);
}

std::vector<AssistantWorkspace> ConversationWorkspaces::detachedWorkspaces() const {
    std::vector<AssistantWorkspace> places;
    places.reserve(detached_.size());
    for (const auto& [token, aside] : detached_)
        places.push_back(AssistantWorkspace::detached(token));
    return places;
}

std::optional<AssistantWorkspace> ConversationWorkspaces::workspaceHoldingAnswer(
    Uuid answerID) const {
    constexpr AssistantMode kSearchOrder[] = {AssistantMode::liveAnswers,
                                              AssistantMode::meetingNotes, AssistantMode::chat};
    std::vector<AssistantWorkspace> places;
    for (const AssistantMode searched : kSearchOrder)
        places.push_back(AssistantWorkspace::shown(searched));
    for (const AssistantMode searched : kSearchOrder)
        places.push_back(AssistantWorkspace::capturing(searched));
    for (AssistantWorkspace& aside : detachedWorkspaces())
        places.push_back(std::move(aside));
    for (const AssistantWorkspace& place : places) {
        const std::vector<AssistantAnswer> held = conversation(place).answers;
        if (std::any_of(held.begin(), held.end(),
                        [&](const AssistantAnswer& answer) { return answer.id == answerID; }))
            return place;
    }
    return std::nullopt;
}

std::set<Uuid> ConversationWorkspaces::heldSessionIDs() const {
    std::set<Uuid> held = environment_.capturingSessionIDs.get();
    if (const std::optional<Uuid> shown = environment_.activeSessionID.get())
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

void ConversationWorkspaces::detachIfAnswering() {
    const Uuid token = shownToken_;
    if (detached_.contains(token))
        return;
    bool answered = false;
    for (const auto& [running, runningToken] : environment_.answeringTokens.get())
        answered = answered || runningToken == token;
    if (!answered)
        return;
    AssistantConversation aside = currentConversation();
    aside.parkedSetup = environment_.sessionSetup.get();
    detached_.insert_or_assign(
        token, DetachedAssistantConversation{environment_.mode.get(), std::move(aside)});
}

void ConversationWorkspaces::setShownSetupSource(std::optional<std::string> templateName,
                                                 bool cameFromOpenedSession) {
    shownTemplateName_ = std::move(templateName);
    shownSetupCameFromOpenedSession_ = cameFromOpenedSession;
}

void ConversationWorkspaces::stash(AssistantMode stashedMode, AssistantConversation stashed) {
    stash_[stashedMode] = std::move(stashed);
}

std::optional<AssistantConversation> ConversationWorkspaces::takeStashed(
    AssistantMode stashedMode) {
    const auto stashed = stash_.find(stashedMode);
    if (stashed == stash_.end())
        return std::nullopt;
    AssistantConversation taken = std::move(stashed->second);
    stash_.erase(stashed);
    return taken;
}

const AssistantConversation* ConversationWorkspaces::parked(AssistantMode parkedMode) const {
    const auto parked = parkedCaptures_.find(parkedMode);
    return parked != parkedCaptures_.end() ? &parked->second : nullptr;
}

void ConversationWorkspaces::park(AssistantMode parkedMode, AssistantConversation capture) {
    parkedCaptures_.insert_or_assign(parkedMode, std::move(capture));
}

std::optional<AssistantConversation> ConversationWorkspaces::takeParked(AssistantMode parkedMode) {
    const auto parked = parkedCaptures_.find(parkedMode);
    if (parked == parkedCaptures_.end())
        return std::nullopt;
    AssistantConversation taken = std::move(parked->second);
    parkedCaptures_.erase(parked);
    return taken;
}

const DetachedAssistantConversation* ConversationWorkspaces::detached(Uuid token) const {
    const auto entry = detached_.find(token);
    return entry != detached_.end() ? &entry->second : nullptr;
}

std::optional<DetachedAssistantConversation> ConversationWorkspaces::takeDetached(Uuid token) {
    const auto entry = detached_.find(token);
    if (entry == detached_.end())
        return std::nullopt;
    DetachedAssistantConversation taken = std::move(entry->second);
    detached_.erase(entry);
    return taken;
}

std::optional<Uuid> ConversationWorkspaces::detachedTokenOfSession(AssistantMode heldMode,
                                                                   Uuid sessionID) const {
    for (const auto& [token, aside] : detached_)
        if (aside.mode == heldMode && aside.conversation.sessionID == sessionID)
            return token;
    return std::nullopt;
}

std::vector<std::pair<Uuid, DetachedAssistantConversation>> ConversationWorkspaces::forgetSession(
    Uuid sessionID) {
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
    std::vector<std::pair<Uuid, DetachedAssistantConversation>> dropped;
    for (auto entry = detached_.begin(); entry != detached_.end();) {
        if (entry->second.conversation.sessionID != sessionID) {
            ++entry;
            continue;
        }
        dropped.emplace_back(entry->first, std::move(entry->second));
        entry = detached_.erase(entry);
    }
    return dropped;
}

}  // namespace korvane
