#include "meetings/calendar_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace korvane {

double secondsSinceCalendarReferenceDate(WallTime time) {
    // 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
    constexpr std::chrono::seconds kReferenceDate{978'307'200};
    const auto sinceReference = time.time_since_epoch() - kReferenceDate;
    return std::chrono::duration<double>(sinceReference).count();
}

std::string CalendarEvent::id() const {
    // fmt writes the shortest text that reads back as the same double; a whole number comes out
    // without a point, and the identity text wants one with a zero.
    std::string seconds = fmt::format("{}", secondsSinceCalendarReferenceDate(start));
    if (seconds.find_first_of(".eEn") == std::string::npos)
        seconds += ".0";
    return occurrenceID.value_or(seriesID) + "@" + seconds;
}

std::optional<std::vector<CalendarPerson>> CalendarEvent::otherAttendees() const {
    if (!attendees)
        return std::nullopt;
    std::vector<CalendarPerson> others;
    std::copy_if(attendees->begin(), attendees->end(), std::back_inserter(others),
                 [](const CalendarPerson& person) { return !person.isCurrentUser; });
    return others;
}

CalendarPerson::RSVP CalendarEvent::currentUserRSVP() const {
    if (!attendees)
        return CalendarPerson::RSVP::unknown;
    const auto user =
        std::find_if(attendees->begin(), attendees->end(),
                     [](const CalendarPerson& person) { return person.isCurrentUser; });
    return user == attendees->end() ? CalendarPerson::RSVP::unknown : user->rsvp;
}

}  // namespace korvane
