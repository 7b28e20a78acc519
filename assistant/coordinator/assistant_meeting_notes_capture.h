#pragma once

// AssistantMeetingNotesCapture: the meetings assistant's meeting-notes capture as the meeting
// services watch and stop it (MeetingNotesCapture). It reaches the coordinator it is given on
// each call, so it can be made before the coordinator is. Main thread.

#include <functional>

#include "meetings/meeting_notes_capture.h"

namespace korvane {

class AssistantCoordinator;

class AssistantMeetingNotesCapture final : public MeetingNotesCapture {
public:
    explicit AssistantMeetingNotesCapture(std::function<AssistantCoordinator&()> coordinator)
        : coordinator_(std::move(coordinator)) {}

    std::optional<WallTime> startedAt() const override;
    std::optional<CalendarEventSnapshot> calendarEvent() const override;
    std::optional<Uuid> sessionID() const override;
    void stop() override;
    Subscription observeStarts(std::function<void()> changed) override;

private:
    std::function<AssistantCoordinator&()> coordinator_;
};

}  // namespace korvane
