#pragma once

// CoordinatorMeetingNotesRecording: the meeting services' view of the meetings assistant
// coordinator: meeting notes are recording while its capture modes hold `meetingNotes`, a meeting
// starts through its startMeeting (filed under the event as `started`), and the live meeting is
// the snapshot its live meeting-notes conversation carries. Main thread; the coordinator outlives
// it.

#include "meetings/meeting_notes_recording.h"

namespace korvane {

class AssistantCoordinator;

class CoordinatorMeetingNotesRecording final : public MeetingNotesRecording {
public:
    explicit CoordinatorMeetingNotesRecording(AssistantCoordinator& meetings)
        : meetings_(meetings) {}

    bool isRecording() const override;
    void startMeeting(const CalendarEvent& event) override;
    void stop() override;
    bool hasTranscript() const override;
    std::optional<CalendarEventSnapshot> liveMeeting() const override;

private:
    AssistantCoordinator& meetings_;
};

}  // namespace korvane
