#include "assistant/coordinator/coordinator_meeting_notes_recording.h"

#include "assistant/coordinator/assistant_coordinator.h"

namespace korvane {

bool CoordinatorMeetingNotesRecording::isRecording() const {
    return meetings_.captureModes.get().contains(AssistantMode::meetingNotes);
}

void CoordinatorMeetingNotesRecording::startMeeting(const CalendarEvent& event) {
    meetings_.startMeeting(event);
}

void CoordinatorMeetingNotesRecording::stop() {
    meetings_.stopCapture(AssistantMode::meetingNotes);
}

bool CoordinatorMeetingNotesRecording::hasTranscript() const {
    return meetings_.hasTranscript(AssistantMode::meetingNotes);
}

std::optional<CalendarEventSnapshot> CoordinatorMeetingNotesRecording::liveMeeting() const {
    const auto workspace = meetings_.liveWorkspace(AssistantMode::meetingNotes);
    if (!workspace)
        return std::nullopt;
    return meetings_.conversation(*workspace).calendarEvent;
}

}  // namespace korvane
