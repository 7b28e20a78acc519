#pragma once

// CalendarEvent and CalendarPerson: one calendar event and one of its attendees, with the fields
// the meeting-soon choice reads and those a saved session filed under the event keeps. Plain
// values, any thread.

#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"

namespace korvane {

struct CalendarPerson {
    enum class RSVP { accepted, declined, tentative, pending, unknown };

    RSVP rsvp = RSVP::unknown;
    bool isCurrentUser = false;  // the attendee is the user
    // Kept with a session's calendar meeting (after the fields the meeting services read, so
    // that their two-field initialisers stay as they are).
    std::optional<std::string> name{};  // the display name; none when the calendar gives none
    bool isOrganizer = false;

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
    std::string title;
    bool isRecurring = false;  // one occurrence of a repeating series
    std::optional<CalendarPerson> organizer;
    std::optional<std::string> conferenceURL;  // the meeting link, when the event has one
    std::string calendarTitle;

    bool operator==(const CalendarEvent&) const = default;
};

}  // namespace korvane
