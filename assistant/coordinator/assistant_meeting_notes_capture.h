#pragma once

// AssistantMeetingNotesCapture: the meetings assistant coordinator's meeting-notes capture as the
// meeting services start, watch and stop it (MeetingNotesCapture): meeting notes are captured
// while its capture modes hold `meetingNotes`, a meeting starts through its startMeeting (filed
// under the event as `started`), and the live meeting and session are those of its live
// meeting-notes conversation. It reaches the coordinator it is given on each call, so it can be
// made before the coordinator is. Main thread.

#include <functional>

#include "meetings/services/meeting_notes_capture.h"

namespace korvane {

class AssistantCoordinator;

class AssistantMeetingNotesCapture final : public MeetingNotesCapture {
public:
    explicit AssistantMeetingNotesCapture(std::function<AssistantCoordinator&()> coordinator)
        : coordinator_(std::move(coordinator)) {}

    bool isCapturing() const override;
    std::optional<WallTime> startedAt() const override;
    std::optional<CalendarEventSnapshot> calendarEvent() const override;
    std::optional<Uuid> sessionID() const override;
    bool hasTranscript() const override;
    void startMeeting(const CalendarEvent& event) override;
    void stop() override;
    Subscription observeStarts(std::function<void()> changed) override;

private:
    std::function<AssistantCoordinator&()> coordinator_;
};

}  // namespace korvane
