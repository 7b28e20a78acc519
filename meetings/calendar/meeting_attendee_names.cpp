#include "meetings/calendar/meeting_attendee_names.h"

#include <algorithm>

#include "core/text/unicode_text.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {
namespace {

// Organizers first, then by reply: accepted, tentative, every other reply.
int attendeeRank(const CalendarPerson& person) {
    if (person.isOrganizer)
        return 0;
    switch (person.rsvp) {
        case CalendarPerson::RSVP::accepted:
            return 1;
        case CalendarPerson::RSVP::tentative:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

MeetingAttendeeNames meetingAttendeeNames(const std::vector<CalendarPerson>& attendees) {
    struct Named {
        int rank;
        std::string name;
    };
    MeetingAttendeeNames kept;
    std::vector<Named> named;
    for (const CalendarPerson& person : attendees) {
        if (person.isCurrentUser || person.rsvp == CalendarPerson::RSVP::declined)
            continue;
        ++kept.count;
        std::string name = person.name ? trimmedWhitespace(*person.name) : std::string();
        if (!name.empty())
            named.push_back({attendeeRank(person), std::move(name)});
    }
    // Stable: equal ranks keep the calendar's order.
    std::stable_sort(named.begin(), named.end(),
                     [](const Named& a, const Named& b) { return a.rank < b.rank; });
    kept.names.reserve(named.size());
    for (Named& entry : named)
        kept.names.push_back(std::move(entry.name));
    kept.hasUnnamed = static_cast<std::int64_t>(kept.names.size()) < kept.count;
    return kept;
}

}  // namespace korvane
