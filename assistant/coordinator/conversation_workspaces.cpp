// Conversation workspaces: the shown conversation spread over the coordinator's fields, the
// stashed, parked and detached ones beside it, how a workspace or a token finds its conversation,
// how a changed copy is written back, and the mode switch and microphone mute built on them.

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"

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

AssistantConversation AssistantCoordinator::currentConversation() const {
    AssistantConversation shown;
    shown.token = conversationToken_;
    shown.utterances = utterances.get();
    shown.answers = answers.get();
    shown.sessionID = activeSessionID.get();
    shown.sessionStartedAt = sessionStartedAt_;
    shown.sessionTemplateName = sessionTemplateName_;
    shown.sessionLabels = sessionLabels.get();
    shown.calendarEvent = calendarEvent.get();
    shown.meetingSetup = meetingSetup.get();
    shown.calendarAttendeesRemoved = calendarAttendeesRemoved_;
    shown.setupCameFromOpenedSession = setupCameFromOpenedSession_;
    shown.pendingAutoAnswer = pendingAutoAnswer_;
    shown.notesUtteranceCount = notesUtteranceCount_;
    shown.agentSession = agentSession_;
    shown.agentSessionKey = agentSessionKey_;
    shown.agentDelivery = agentDelivery_;
    return shown;
}

AssistantConversation AssistantCoordinator::conversation(const AssistantWorkspace& place) const {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place)) {
        if (shown->mode == mode.get())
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

void AssistantCoordinator::store(AssistantConversation changed, const AssistantWorkspace& place) {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place)) {
        if (shown->mode != mode.get()) {
            stash_[shown->mode] = std::move(changed);
            return;
        }
        conversationToken_ = changed.token;
        utterances.set(std::move(changed.utterances));
        answers.set(std::move(changed.answers));
        activeSessionID.set(changed.sessionID);
        sessionStartedAt_ = changed.sessionStartedAt;
        sessionTemplateName_ = std::move(changed.sessionTemplateName);
        sessionLabels.set(std::move(changed.sessionLabels));
        calendarEvent.set(std::move(changed.calendarEvent));
        meetingSetup.set(std::move(changed.meetingSetup));
        calendarAttendeesRemoved_ = std::move(changed.calendarAttendeesRemoved);
        setupCameFromOpenedSession_ = changed.setupCameFromOpenedSession;
        pendingAutoAnswer_ = changed.pendingAutoAnswer;
        notesUtteranceCount_ = changed.notesUtteranceCount;
        agentSession_ = std::move(changed.agentSession);
        agentSessionKey_ = std::move(changed.agentSessionKey);
        agentDelivery_ = changed.agentDelivery;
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

AssistantMode AssistantCoordinator::modeOf(const AssistantWorkspace& place) const {
    if (const auto* shown = std::get_if<AssistantWorkspace::Mode>(&place.place))
        return shown->mode;
    if (const auto* capturing = std::get_if<AssistantWorkspace::Capturing>(&place.place))
        return capturing->mode;
    const auto entry = detached_.find(std::get<AssistantWorkspace::Detached>(place.place).token);
    return entry != detached_.end() ? entry->second.mode : mode.get();
}

void AssistantCoordinator::showConversation(AssistantConversation shown) {
    store(std::move(shown), AssistantWorkspace::shown(mode.get()));
    youVolatile.set("");
    themVolatile.set("");
    statusMessage.set(std::nullopt);
}

std::optional<AssistantWorkspace> AssistantCoordinator::workspace(Uuid token) const {
    if (token == conversationToken_)
        return AssistantWorkspace::shown(mode.get());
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

std::optional<AssistantWorkspace> AssistantCoordinator::liveWorkspace(AssistantMode target) const {
    if (!captureModes.get().contains(target))
        return std::nullopt;
    if (parkedCaptures_.contains(target))
        return AssistantWorkspace::capturing(target);
    return AssistantWorkspace::shown(target);
}

std::vector<std::pair<AssistantMode, AssistantWorkspace>>
AssistantCoordinator::captureWorkspaces() const {
    std::vector<std::pair<AssistantMode, AssistantWorkspace>> places;
    for (AssistantMode capturing : inRawValueOrder(captureModes.get()))
        places.emplace_back(capturing, *liveWorkspace(capturing));
    return places;
}

void AssistantCoordinator::refreshCaptureIndexes() {
    std::set<AssistantMode> parked;
    std::set<Uuid> sessionIDs;
    for (const auto& [capturing, place] : captureWorkspaces()) {
        if (std::holds_alternative<AssistantWorkspace::Capturing>(place.place))
            parked.insert(capturing);
        if (const std::optional<Uuid> id = conversation(place).sessionID)
            sessionIDs.insert(*id);
    }
    setIfChanged(parkedCaptureModes, std::move(parked));
    setIfChanged(capturingSessionIDs, std::move(sessionIDs));
}

bool AssistantCoordinator::hasTranscript(AssistantMode target) const {
    const std::optional<AssistantWorkspace> place = liveWorkspace(target);
    return place && !conversation(*place).utterances.empty();
}

bool AssistantCoordinator::hasConversationContent() const {
    return !utterances.get().empty() || !answers.get().empty();
}

bool AssistantCoordinator::isCapturing() const {
    return captureModes.get().contains(mode.get()) &&
           !parkedCaptureModes.get().contains(mode.get());
}

std::optional<Uuid> AssistantCoordinator::activeMeetingSessionID() const {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    if (!answering.get().contains(meetingNotes) || answeringThreads.get().contains(meetingNotes))
        return std::nullopt;
    const auto token = answeringTokens.get().find(meetingNotes);
    if (token == answeringTokens.get().end())
        return std::nullopt;
    const std::optional<AssistantWorkspace> place = workspace(token->second);
    if (!place)
        return std::nullopt;
    return conversation(*place).sessionID;
}

void AssistantCoordinator::switchMode(AssistantMode target) {
    if (target == mode.get() || kind_ != Kind::panel || target != AssistantMode::liveAnswers)
        return;
    saveConversation(AssistantWorkspace::shown(mode.get()));
    stash_[mode.get()] = currentConversation();
    mode.set(AssistantMode::liveAnswers);
    AssistantConversation shown;
    if (const auto stashed = stash_.find(AssistantMode::liveAnswers); stashed != stash_.end()) {
        shown = std::move(stashed->second);
        stash_.erase(stashed);
    }
    if (captureModes.get().empty() && shown.utterances.empty() && shown.answers.empty())
        setMicMuted(false);
    showConversation(std::move(shown));
}

void AssistantCoordinator::setMicMuted(bool muted) {
    isMicMuted.set(muted);
    {
        std::lock_guard lock(micMutedLock_);
        micMutedFlag_ = muted;
    }
    if (muted)
        youVolatile.set("");
}

bool AssistantCoordinator::micMuted() const {
    std::lock_guard lock(micMutedLock_);
    return micMutedFlag_;
}

}  // namespace korvane
