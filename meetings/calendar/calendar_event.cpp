#include "meetings/calendar/calendar_event.h"

#include <fmt/core.h>

#include <chrono>

namespace korvane {

bool CalendarEvent::operator==(const CalendarEvent& other) const = default;

std::optional<std::vector<CalendarPerson>> CalendarEvent::otherAttendees() const {
    if (!attendees)
        return std::nullopt;
    std::vector<CalendarPerson> others;
    for (const CalendarPerson& person : *attendees) {
        if (!person.isCurrentUser)
            others.push_back(person);
    }
    return others;
}

bool CalendarEvent::isRecordable() const {
    if (conferenceURL)
        return true;
    const auto others = otherAttendees();
    return others && !others->empty();
}

CalendarPerson::RSVP CalendarEvent::currentUserRSVP() const {
    if (attendees) {
        for (const CalendarPerson& person : *attendees) {
            if (person.isCurrentUser)
                return person.rsvp;
        }
    }
    return CalendarPerson::RSVP::unknown;
}

double secondsSinceCalendarReferenceDate(WallTime time) {
    // 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
    constexpr std::chrono::seconds kReferenceDate{978'307'200};
    const auto sinceReference = time.time_since_epoch() - kReferenceDate;
    return std::chrono::duration<double>(sinceReference).count();
}

std::string calendarEventID(const CalendarEvent& event) {
    // fmt writes the shortest text that reads back as the same double; a whole number comes out
    // without a point, and the identity text wants one with a zero.
    std::string seconds = fmt::format("{}", secondsSinceCalendarReferenceDate(event.start));
    if (seconds.find_first_of(".eEn") == std::string::npos)
        seconds += ".0";
    return event.occurrenceID.value_or(event.seriesID) + "@" + seconds;
}

}  // namespace korvane
