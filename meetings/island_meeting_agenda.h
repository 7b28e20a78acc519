#pragma once

// IslandMeetingAgenda: the Meetings page's agenda of a day. Capture is the meeting capture running
// now, as the island's assistant glance publishes it (the calendar fields are absent when no
// calendar meeting is attached to the meeting conversation); Plan is what the program will do
// when a calendar meeting starts; dayTitle() is the heading of a day in the list's day
// navigation. Plain values and pure functions, any thread.

#include <optional>
#include <string>

#include "core/clock.h"
#include "core/uuid.h"
#include "meetings/meeting_day_calendar.h"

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

    // The heading of `day`: "Today · ", "Yesterday · " or "Tomorrow · " before the day of the
    // month and abbreviated month when it is one of those days around `now`; else the
    // abbreviated weekday, day and month within the year of `now`, and the day, month and year
    // outside it. Dates in the process's locale, days counted in `calendar`'s time zone.
    static std::string dayTitle(WallTime day, WallTime now, const MeetingDayCalendar& calendar);
};

}  // namespace korvane
