#include "meetings/meeting_attendee_names.h"

#include <algorithm>

#include "core/unicode_text.h"
#include "meetings/calendar_event.h"

namespace korvane {

MeetingAttendeeNames meetingAttendeeNames(const std::vector<CalendarPerson>& attendees) {
    MeetingAttendeeNames kept;
    for (const CalendarPerson& person : attendees) {
        if (person.isCurrentUser || person.rsvp == CalendarPerson::RSVP::declined)
            continue;
        ++kept.count;
        std::string name = person.name ? trimmedWhitespace(*person.name) : std::string();
        if (name.empty())
            kept.someUnnamed = true;
        else
            kept.names.push_back(std::move(name));
    }
    std::sort(kept.names.begin(), kept.names.end());
    return kept;
}

}  // namespace korvane
