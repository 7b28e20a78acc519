#pragma once

// IslandMeetingAgenda: the Meetings page's agenda of a day. Capture is the
// meeting capture running now, as the island's assistant glance publishes it
// (the calendar fields are absent when no calendar meeting is attached to the
// meeting conversation); Plan is what the program will do when a calendar
// meeting starts; dayTitle() is the heading of a day in the list's day
// navigation.
//
// rows() builds the day's list from the day's calendar meetings, the saved
// meeting-notes sessions and the capture in progress; defaultRowID() and
// rowID(for:) pick the row to show. Everything ties a recording to a meeting by
// one rule, the same occurrence: equal series ids and occurrence starts less
// than 60 s apart. The builder keeps no index: each meeting scans the sessions,
// each same-day filed session scans the meetings, so its cost grows with
// meetings times sessions. Row ids: "event:" with the meeting's occurrence
// (calendarEventID, its start in seconds since 2001 in the shortest round-trip
// decimal, with ".0" after a whole number, the same in every locale),
// "session:" with the session's upper-case UUID, or "recording" for a capture
// without a row of its own.
//
// Plain values and pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/page/island_meeting_focus.h"
#include "meetings/page/island_meeting_row.h"
#include "meetings/page/meeting_day_calendar.h"

namespace korvane {

struct IslandMeetingAgenda {
    struct Capture {
        WallTime startedAt{};
        std::optional<std::string> seriesID{};
        std::optional<WallTime> occurrenceStart{};
        std::optional<std::string> title{};  // only when not empty
        std::optional<Uuid> sessionID{};

        bool operator==(const Capture&) const = default;
    };

    // Ask whether to record, record by itself, or do nothing.
    enum class Plan { ask, record, nothing };

    // The heading of `day`: "Today · ", "Yesterday · " or "Tomorrow · " before
    // the day of the month and abbreviated month when it is one of those days
    // around `now`; else the abbreviated weekday, day and month within the year
    // of `now`, and the day, month and year outside it. Dates in the process's
    // locale, days counted in `calendar`'s time zone.
    static std::string dayTitle(WallTime day, WallTime now, const MeetingDayCalendar& calendar);

    // A recording's side of the same-occurrence rule: the calendar meeting it is
    // filed under.
    struct Occurrence {
        std::string_view seriesID;
        WallTime occurrenceStart;
    };
    // A saved meeting-notes session as the rows read it. The texts point into the
    // caller's records, which outlive the call. `title` (its display title) and
    // `end` are read only for the sessions that start on the day, so a caller may
    // leave them empty for the others.
    struct SavedSession {
        Uuid id;
        WallTime startedAt;
        WallTime endedAt;  // its last activity
        std::optional<Occurrence> filedUnder;
        std::string title{};
        WallTime end{};  // the start plus its duration, never before the start
    };

    // Less than this apart, a recording's occurrence start and a meeting's start
    // are the same occurrence.
    static constexpr Duration kSameOccurrence = std::chrono::seconds(60);
    // How far around a missed meeting an unfiled session may lie to be offered
    // for filing.
    static constexpr Duration kAttachableMargin = std::chrono::seconds(1800);

    static bool isSameOccurrence(std::string_view seriesID, WallTime occurrenceStart,
                                 const CalendarEvent& event);

    // The rows of the day holding `day` (by `calendar`), sorted by start and then
    // end (stable): one per meeting of `events` (the calendar store's order), one
    // per session of `sessions` (meeting-notes sessions only, the store's order)
    // that started that day and is not listed under one of them, and one for the
    // capture when no row shows it.
    static std::vector<IslandMeetingRow> rows(WallTime day,
                                              const std::vector<CalendarEvent>& events,
                                              const std::vector<SavedSession>& sessions,
                                              const std::optional<Capture>& capture, WallTime now,
                                              const MeetingDayCalendar& calendar);

    // The row to select when nothing is chosen: the first recording, else the
    // first under way, else the first coming, else the last with recordings, else
    // the last row; none for no rows.
    static std::optional<std::string> defaultRowID(const std::vector<IslandMeetingRow>& rows);
    // The first row that shows `focus`: the meeting of the same occurrence, the
    // row listing the session (as its own or among its recordings; a missed
    // meeting offering it does not count), or the recording row; none when no row
    // does.
    static std::optional<std::string> rowID(const IslandMeetingFocus& focus,
                                            const std::vector<IslandMeetingRow>& rows);
};

}  // namespace korvane
