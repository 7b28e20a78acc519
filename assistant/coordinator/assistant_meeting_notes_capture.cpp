#include "assistant/coordinator/assistant_meeting_notes_capture.h"

#include "assistant/coordinator/assistant_coordinator.h"

namespace korvane {

bool AssistantMeetingNotesCapture::isCapturing() const {
    return coordinator_().captureModes.get().contains(AssistantMode::meetingNotes);
}

std::optional<WallTime> AssistantMeetingNotesCapture::startedAt() const {
    if (!isCapturing())
        return std::nullopt;
    const auto& starts = coordinator_().captureStartedAt.get();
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

bool AssistantMeetingNotesCapture::hasTranscript() const {
    return coordinator_().hasTranscript(AssistantMode::meetingNotes);
}

void AssistantMeetingNotesCapture::startMeeting(const CalendarEvent& event) {
    coordinator_().startMeeting(event);
}

void AssistantMeetingNotesCapture::stop() {
    if (isCapturing())
        coordinator_().stopCapture(AssistantMode::meetingNotes);
}

Subscription AssistantMeetingNotesCapture::observeStarts(std::function<void()> changed) {
    return coordinator_().captureStartedAt.subscribe(
        [changed = std::move(changed)](const auto&) { changed(); });
}

}  // namespace korvane
