#pragma once

// IslandMeetingsFacts: what the Meetings page knows about the calendar and the meeting capture at
// one redraw, built by the workspace and handed unchanged to the list column and the detail:
// whether the calendar is connected, whether a meeting is being recorded, the session whose
// write-up is being written, and whether the capture is the one the program started by itself
// for a calendar meeting. Compared field by field. Plain value; read() runs on the main thread,
// like the calendar store.

#include <optional>

#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {

class CalendarStore;

struct IslandMeetingsFacts {
    bool isCalendarConnected = false;
    bool isRecording = false;
    std::optional<Uuid> writingUp{};
    bool startedByItself = false;

    bool operator==(const IslandMeetingsFacts&) const = default;

    // The facts of now: the store's connection, the capture and the write-up the island's
    // assistant glance publishes, and the meeting the nudge service started by itself
    // (MeetingNudgeService::autoStartedEvent, none when it started none).
    static IslandMeetingsFacts read(const CalendarStore& calendar,
                                    const std::optional<IslandMeetingAgenda::Capture>& capture,
                                    const std::optional<Uuid>& writingUp,
                                    const std::optional<CalendarEvent>& autoStartedEvent);
};

}  // namespace korvane
