#include "assistant/meetings/island_meeting_agenda_sessions.h"

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

std::vector<IslandMeetingAgenda::SavedSession> meetingAgendaSessions(
    const std::vector<AssistantSessionRecord>& records, WallTime day,
    const MeetingDayCalendar& calendar) {
    const WallTime dayStart = calendar.startOfDay(day);
    const WallTime dayEnd = calendar.startOfNextDay(day);
    std::vector<IslandMeetingAgenda::SavedSession> sessions;
    for (const AssistantSessionRecord& record : records) {
        if (record.mode != AssistantMode::meetingNotes)
            continue;
        IslandMeetingAgenda::SavedSession& session =
            sessions.emplace_back(IslandMeetingAgenda::SavedSession{.id = record.id,
                                                                    .startedAt = record.startedAt,
                                                                    .endedAt = record.endedAt,
                                                                    .filedUnder = std::nullopt});
        if (record.calendarEvent) {
            session.filedUnder = IslandMeetingAgenda::Occurrence{
                record.calendarEvent->seriesID, record.calendarEvent->occurrenceStart};
        }
        // Titles cost a few copies each: only the day's own rows show one.
        if (record.startedAt >= dayStart && record.startedAt < dayEnd) {
            session.title = record.displayTitle().first;
            session.end = record.startedAt + seconds(record.duration());
        }
    }
    return sessions;
}

std::optional<WallTime> meetingSessionDate(const std::vector<AssistantSessionRecord>& records,
                                           const Uuid& id) {
    for (const AssistantSessionRecord& record : records) {
        if (record.id != id)
            continue;
        return record.calendarEvent ? record.calendarEvent->occurrenceStart : record.startedAt;
    }
    return std::nullopt;
}

std::vector<IslandMeetingRow> meetingAgendaRows(
    WallTime day, const std::vector<CalendarEvent>& events,
    const std::vector<AssistantSessionRecord>& sessions,
    const std::optional<IslandMeetingAgenda::Capture>& capture, WallTime now,
    const MeetingDayCalendar& calendar) {
    return IslandMeetingAgenda::rows(day, events, meetingAgendaSessions(sessions, day, calendar),
                                     capture, now, calendar);
}

}  // namespace korvane
