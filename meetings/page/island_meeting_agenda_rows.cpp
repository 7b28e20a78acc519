// IslandMeetingAgenda::rows and the choice of the row to show: the day's list
// of the Meetings page from the calendar's meetings, the saved meeting sessions
// and the capture in progress.

#include <algorithm>

#include "core/localized.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {
namespace {

using Row = IslandMeetingRow;
using Agenda = IslandMeetingAgenda;

bool agendaCaptureMatches(const std::optional<Agenda::Capture>& capture,
                          const CalendarEvent& event) {
    return capture && capture->seriesID && capture->occurrenceStart &&
           Agenda::isSameOccurrence(*capture->seriesID, *capture->occurrenceStart, event);
}

bool agendaSessionFiledUnder(const Agenda::SavedSession& session, const CalendarEvent& event) {
    return session.filedUnder &&
           Agenda::isSameOccurrence(session.filedUnder->seriesID,
                                    session.filedUnder->occurrenceStart, event);
}

Row::Status agendaMeetingStatus(const CalendarEvent& event,
                                const std::vector<Agenda::SavedSession>& sessions,
                                const std::optional<Agenda::Capture>& capture, WallTime now) {
    if (agendaCaptureMatches(capture, event))
        return Row::Recording{capture->startedAt};

    std::vector<const Agenda::SavedSession*> filed;
    for (const Agenda::SavedSession& session : sessions) {
        if (agendaSessionFiledUnder(session, event))
            filed.push_back(&session);
    }
    if (!filed.empty()) {
        std::stable_sort(filed.begin(), filed.end(),
                         [](const auto* a, const auto* b) { return a->startedAt > b->startedAt; });
        Row::Recorded recorded;
        recorded.sessions.reserve(filed.size());
        for (const auto* session : filed)
            recorded.sessions.push_back(session->id);
        return recorded;
    }

    if (event.end <= now) {
        Row::Missed missed;
        const WallTime from = event.start - Agenda::kAttachableMargin;
        const WallTime to = event.end + Agenda::kAttachableMargin;
        for (const Agenda::SavedSession& session : sessions) {
            if (!session.filedUnder && session.endedAt > from && session.startedAt < to)
                missed.attachable.push_back(session.id);
        }
        return missed;
    }
    if (event.start <= now)
        return Row::Now{};
    return Row::Upcoming{};
}

}  // namespace

bool IslandMeetingAgenda::isSameOccurrence(std::string_view seriesID, WallTime occurrenceStart,
                                           const CalendarEvent& event) {
    const auto distance = occurrenceStart > event.start ? occurrenceStart - event.start
                                                        : event.start - occurrenceStart;
    return seriesID == event.seriesID && distance < kSameOccurrence;
}

std::vector<IslandMeetingRow> IslandMeetingAgenda::rows(WallTime day,
                                                        const std::vector<CalendarEvent>& events,
                                                        const std::vector<SavedSession>& sessions,
                                                        const std::optional<Capture>& capture,
                                                        WallTime now,
                                                        const MeetingDayCalendar& calendar) {
    std::vector<Row> rows;
    rows.reserve(events.size() + 4);
    bool captureMatched = false;
    for (const CalendarEvent& event : events) {
        captureMatched = captureMatched || agendaCaptureMatches(capture, event);
        rows.push_back(Row{.id = "event:" + calendarEventID(event),
                           .source = event,
                           .title = event.title,
                           .start = event.start,
                           .end = event.end,
                           .status = agendaMeetingStatus(event, sessions, capture, now)});
    }

    // The day as a span, so that each session's day is one comparison.
    const WallTime dayStart = calendar.startOfDay(day);
    const WallTime dayEnd = calendar.startOfNextDay(day);
    const auto onTheDay = [&](WallTime moment) { return moment >= dayStart && moment < dayEnd; };
    for (const SavedSession& session : sessions) {
        if (!onTheDay(session.startedAt))
            continue;
        const bool listedUnderAMeeting =
            session.filedUnder &&
            std::any_of(events.begin(), events.end(), [&](const CalendarEvent& event) {
                return agendaSessionFiledUnder(session, event);
            });
        if (listedUnderAMeeting)
            continue;
        const bool isCaptured = capture && capture->sessionID == session.id;
        if (isCaptured && captureMatched)
            continue;
        rows.push_back(Row{.id = "session:" + session.id.toString(),
                           .source = Row::Unscheduled{session.id},
                           .title = session.title,
                           .start = session.startedAt,
                           .end = std::max(session.end, session.startedAt),
                           .status = isCaptured ? Row::Status{Row::Recording{capture->startedAt}}
                                                : Row::Status{Row::Recorded{{session.id}}}});
    }

    const bool someRowRecords = std::any_of(rows.begin(), rows.end(), [](const Row& row) {
        return std::holds_alternative<Row::Recording>(row.status);
    });
    if (capture && !captureMatched && onTheDay(capture->startedAt) && !someRowRecords) {
        rows.push_back(Row{.id = "recording",
                           .source = Row::Unscheduled{capture->sessionID},
                           .title = capture->title
                                        ? *capture->title
                                        : localized("IslandMeetingAgenda", "Untitled meeting"),
                           .start = capture->startedAt,
                           .end = std::max(capture->startedAt, now),
                           .status = Row::Recording{capture->startedAt}});
    }

    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    return rows;
}

std::optional<std::string> IslandMeetingAgenda::defaultRowID(
    const std::vector<IslandMeetingRow>& rows) {
    if (rows.empty())
        return std::nullopt;
    const auto firstWith = [&](auto holds) -> std::optional<std::string> {
        const auto found = std::find_if(rows.begin(), rows.end(), holds);
        return found == rows.end() ? std::nullopt : std::optional(found->id);
    };
    const auto status = [](auto tag) {
        return [](const Row& row) { return std::holds_alternative<decltype(tag)>(row.status); };
    };
    if (auto id = firstWith(status(Row::Recording{})))
        return id;
    if (auto id = firstWith(status(Row::Now{})))
        return id;
    if (auto id = firstWith(status(Row::Upcoming{})))
        return id;
    const auto lastRecorded = std::find_if(
        rows.rbegin(), rows.rend(), [](const Row& row) { return !row.recordings().empty(); });
    if (lastRecorded != rows.rend())
        return lastRecorded->id;
    return rows.back().id;
}

std::optional<std::string> IslandMeetingAgenda::rowID(const IslandMeetingFocus& focus,
                                                      const std::vector<IslandMeetingRow>& rows) {
    const auto fits = [&focus](const Row& row) {
        if (const auto* event = std::get_if<IslandMeetingFocus::Event>(&focus.value)) {
            const CalendarEvent* meeting = row.event();
            return meeting && isSameOccurrence(event->seriesID, event->occurrenceStart, *meeting);
        }
        if (const auto* session = std::get_if<Uuid>(&focus.value)) {
            const auto* unscheduled = std::get_if<Row::Unscheduled>(&row.source);
            if (unscheduled && unscheduled->session == *session)
                return true;
            const auto& recordings = row.recordings();
            return std::find(recordings.begin(), recordings.end(), *session) != recordings.end();
        }
        return std::holds_alternative<Row::Recording>(row.status);
    };
    const auto found = std::find_if(rows.begin(), rows.end(), fits);
    return found == rows.end() ? std::nullopt : std::optional(found->id);
}

}  // namespace korvane
