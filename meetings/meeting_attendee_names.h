#pragma once

// The guests of a calendar meeting as a meeting's notes and documents name them: everyone invited
// but the user, who has not declined. Pure function, any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

struct CalendarPerson;

struct MeetingAttendeeNames {
    std::vector<std::string> names{};  // trimmed, none empty, sorted
    bool someUnnamed = false;          // a kept attendee had no usable name
    std::int64_t count = 0;            // the kept attendees, named or not

    bool operator==(const MeetingAttendeeNames&) const = default;
};

// Keeps the attendees that are not the user and did not decline.
MeetingAttendeeNames meetingAttendeeNames(const std::vector<CalendarPerson>& attendees);

}  // namespace korvane
