#pragma once

// The guests of a calendar meeting as a meeting's notes and documents name them: everyone invited
// but the user, who has not declined; the organizer first, then those who accepted, then those who
// accepted tentatively, then everyone else, each group in the calendar's order. Pure function,
// any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

struct CalendarPerson;

struct MeetingAttendeeNames {
    std::vector<std::string> names{};  // trimmed, none empty, in rank order
    bool hasUnnamed = false;           // a counted attendee had no usable name
    std::int64_t count = 0;            // the counted attendees, named or not

    bool operator==(const MeetingAttendeeNames&) const = default;
};

// Counts the attendees that are not the user and did not decline, and names those with a name.
MeetingAttendeeNames meetingAttendeeNames(const std::vector<CalendarPerson>& attendees);

}  // namespace korvane
