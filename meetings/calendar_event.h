#pragma once

// CalendarEvent and CalendarPerson: one calendar event and one of its attendees, with the fields
// the meeting-soon choice reads. Plain values, any thread.

#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"

namespace korvane {

struct CalendarPerson {
    enum class RSVP { accepted, declined, tentative, pending, unknown };

    RSVP rsvp = RSVP::unknown;
    bool isCurrentUser = false;  // the attendee is the user

    bool operator==(const CalendarPerson&) const = default;
};

struct CalendarEvent {
    enum class Status { confirmed, tentative, canceled, none };

    std::string seriesID;
    std::optional<std::string> occurrenceID;  // absent for a single event
    WallTime start;
    WallTime end;
    bool isAllDay = false;
    Status status = Status::none;
    std::optional<std::vector<CalendarPerson>> attendees;

    bool operator==(const CalendarEvent&) const = default;
};

}  // namespace korvane
