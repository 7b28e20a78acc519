#include "assistant/coordinator/coordinator_island_assistant_glance.h"

#include <utility>

#include "assistant/coordinator/assistant_coordinator.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"

namespace korvane {
namespace {

template <class T>
void assignIfChanged(Observable<T>& observable, T value) {
    if (!(observable.get() == value))
        observable.set(std::move(value));
}

// The title of a calendar meeting that is not empty, else none.
std::optional<std::string> meetingTitle(const std::optional<CalendarEventSnapshot>& event) {
    if (!event || event->title.empty())
        return std::nullopt;
    return event->title;
}

// What of a coordinator's calendar meeting the glance follows: its title (none without one).
std::optional<std::string> followedTitle(const std::optional<CalendarEventSnapshot>& event) {
    if (!event)
        return std::nullopt;
    return event->title;
}

// The calendar meeting of the conversation a coordinator captures in `mode`, if any.
std::optional<CalendarEventSnapshot> liveCalendarEvent(const AssistantCoordinator& coordinator,
                                                       AssistantMode mode) {
    const std::optional<AssistantWorkspace> place = coordinator.liveWorkspace(mode);
    if (!place)
        return std::nullopt;
    return coordinator.conversation(*place).calendarEvent;
}

}  // namespace

CoordinatorIslandAssistantGlance::CoordinatorIslandAssistantGlance(AssistantCoordinator& panel,
                                                                   AssistantCoordinator& meetings,
                                                                   Scheduler& mainQueue)
    : panel_(panel), meetings_(meetings), mainQueue_(mainQueue) {}

AssistantCoordinator& CoordinatorIslandAssistantGlance::ownerOf(AssistantMode mode) {
    // Chat listens in the panel, so the panel's coordinator answers for it too.
    return mode == AssistantMode::meetingNotes ? meetings_ : panel_;
}

void CoordinatorIslandAssistantGlance::startObserving() {
    if (!cancellables_.empty())
        return;
    follow(panel_);
    follow(meetings_);
    refresh();
}

void CoordinatorIslandAssistantGlance::follow(AssistantCoordinator& coordinator) {
    // Observables announce only changes, so each subscription is already a change signal; the
    // calendar meeting counts only when its title changes.
    const auto signal = [this](const auto&) { refreshSoon(); };
    cancellables_.push_back(coordinator.captureModes.subscribe(signal));
    cancellables_.push_back(coordinator.captureStartedAt.subscribe(signal));
    cancellables_.push_back(coordinator.isMicMuted.subscribe(signal));
    cancellables_.push_back(coordinator.calendarEvent.subscribe(
        [this, last = followedTitle(coordinator.calendarEvent.get())](
            const std::optional<CalendarEventSnapshot>& event) mutable {
            std::optional<std::string> now = followedTitle(event);
            if (now == last)
                return;
            last = std::move(now);
            refreshSoon();
        }));
    cancellables_.push_back(coordinator.capturingSessionIDs.subscribe(signal));
    cancellables_.push_back(coordinator.answering.subscribe(signal));
    cancellables_.push_back(coordinator.answeringTokens.subscribe(signal));
}

void CoordinatorIslandAssistantGlance::refreshSoon() {
    // Several signals of one change are answered by one refresh.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    pendingRefresh_ = mainQueue_.after(Duration::zero(), [this] {
        refreshPending_ = false;
        refresh();
    });
}

void CoordinatorIslandAssistantGlance::refresh() {
    std::set<AssistantMode> listening = panel_.captureModes.get();
    listening.merge(std::set<AssistantMode>(meetings_.captureModes.get()));
    assignIfChanged(modes, std::move(listening));

    std::optional<WallTime> earliest;
    for (AssistantMode mode : modes.get()) {
        const auto& starts = ownerOf(mode).captureStartedAt.get();
        const auto start = starts.find(mode);
        if (start == starts.end())
            continue;
        if (!earliest || start->second < *earliest)
            earliest = start->second;
    }
    assignIfChanged(startedAt, earliest);

    const std::optional<AssistantMode> leading = leadingMode();
    AssistantCoordinator& owner = ownerOf(leading.value_or(AssistantMode::liveAnswers));
    assignIfChanged(isMicMuted, owner.isMicMuted.get());

    std::string headline;
    if (!leading)
        headline = localized("IslandAssistantGlance", "AI Assistant");
    else if (std::optional<std::string> meeting = meetingTitle(liveCalendarEvent(owner, *leading)))
        headline = std::move(*meeting);
    else
        headline = korvane::title(*leading);
    assignIfChanged(title, std::move(headline));

    assignIfChanged(meetingCapture, currentMeetingCapture());
    assignIfChanged(writingUp, meetings_.activeMeetingSessionID());
}

std::optional<IslandMeetingAgenda::Capture>
CoordinatorIslandAssistantGlance::currentMeetingCapture() const {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    const auto& starts = meetings_.captureStartedAt.get();
    const auto start = starts.find(meetingNotes);
    if (start == starts.end())
        return std::nullopt;
    IslandMeetingAgenda::Capture capture{.startedAt = start->second};
    if (const std::optional<AssistantWorkspace> place = meetings_.liveWorkspace(meetingNotes)) {
        const AssistantConversation live = meetings_.conversation(*place);
        capture.sessionID = live.sessionID;
        if (live.calendarEvent) {
            capture.seriesID = live.calendarEvent->seriesID;
            capture.occurrenceStart = live.calendarEvent->occurrenceStart;
            capture.title = meetingTitle(live.calendarEvent);
        }
    }
    return capture;
}

}  // namespace korvane
