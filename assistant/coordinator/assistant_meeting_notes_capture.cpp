#include "assistant/coordinator/assistant_meeting_notes_capture.h"

#include "assistant/coordinator/assistant_coordinator.h"

namespace korvane {

std::optional<WallTime> AssistantMeetingNotesCapture::startedAt() const {
    const AssistantCoordinator& meetings = coordinator_();
    if (!meetings.captureModes.get().contains(AssistantMode::meetingNotes))
        return std::nullopt;
    const auto& starts = meetings.captureStartedAt.get();
    const auto found = starts.find(AssistantMode::meetingNotes);
    if (found == starts.end())
        return std::nullopt;
    return found->second;
}

std::optional<CalendarEventSnapshot> AssistantMeetingNotesCapture::calendarEvent() const {
    const AssistantCoordinator& meetings = coordinator_();
    const auto workspace = meetings.liveWorkspace(AssistantMode::meetingNotes);
    if (!workspace)
        return std::nullopt;
    return meetings.conversation(*workspace).calendarEvent;
}

std::optional<Uuid> AssistantMeetingNotesCapture::sessionID() const {
    const AssistantCoordinator& meetings = coordinator_();
    const auto workspace = meetings.liveWorkspace(AssistantMode::meetingNotes);
    if (!workspace)
        return std::nullopt;
    return meetings.conversation(*workspace).sessionID;
}

void AssistantMeetingNotesCapture::stop() {
    if (startedAt())
        coordinator_().stopCapture(AssistantMode::meetingNotes);
}

Subscription AssistantMeetingNotesCapture::observeStarts(std::function<void()> changed) {
    return coordinator_().captureStartedAt.subscribe(
        [changed = std::move(changed)](const auto&) { changed(); });
}

}  // namespace korvane
