#pragma once

// The Meetings page's rows over the saved sessions as the session store holds
// them: the meeting-notes sessions (others never appear) turned into the
// agenda's SavedSession values, with a display title and an end only for those
// that start on the shown day, then IslandMeetingAgenda::rows. Pure functions,
// any thread.

#include <optional>
#include <vector>

#include "core/uuid.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {

struct AssistantSessionRecord;

// The meeting-notes sessions of `records`, in their order. The values point
// into `records`.
std::vector<IslandMeetingAgenda::SavedSession> meetingAgendaSessions(
    const std::vector<AssistantSessionRecord>& records, WallTime day,
    const MeetingDayCalendar& calendar);

// The moment whose day shows the saved session `id` of `records` on the Meetings page: the
// start of the calendar meeting it is filed under, else its own start; none when no record has
// that id.
std::optional<WallTime> meetingSessionDate(const std::vector<AssistantSessionRecord>& records,
                                           const Uuid& id);

// The rows of the day holding `day`: IslandMeetingAgenda::rows over
// meetingAgendaSessions().
std::vector<IslandMeetingRow> meetingAgendaRows(
    WallTime day, const std::vector<CalendarEvent>& events,
    const std::vector<AssistantSessionRecord>& sessions,
    const std::optional<IslandMeetingAgenda::Capture>& capture, WallTime now,
    const MeetingDayCalendar& calendar);

}  // namespace korvane
