#pragma once

// CalendarEvent and CalendarPerson: one occurrence of an event read from the user's calendars and
// one of its organiser or attendees, with their reply. Plain values compared field by field; any
// thread. Their text forms are in meetings/calendar_event_text.h.

#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"

namespace korvane {

struct CalendarPerson {
    enum class RSVP { accepted, declined, tentative, pending, unknown };

    RSVP rsvp = RSVP::unknown;
    bool isCurrentUser = false;  // the person is the user of this computer
    // After the two fields the meeting services read, so that their two-field initialisers stay.
    std::optional<std::string> name{};  // the display name; none when the calendar gives none
    bool isOrganizer = false;

    bool operator==(const CalendarPerson&) const = default;
};

struct CalendarEvent {
    enum class Status { confirmed, tentative, canceled, none };
    // The free-or-busy state the event gives the user's time.
    enum class Availability { busy, free, tentative, unavailable, notSupported };
    // The kind of calendar that holds the event.
    enum class CalendarKind { local, calDAV, exchange, subscription, birthday, other };

    // The identifier shared by every occurrence of the series (a single event's own).
    std::string seriesID{};
    std::optional<std::string> occurrenceID{};  // the calendar's id of this occurrence, when given
    WallTime start{};
    WallTime end{};
    bool isAllDay = false;
    Status status = Status::none;
    // In the calendar's order; none when the event has no attendee list at all (an empty list
    // is a different value).
    std::optional<std::vector<CalendarPerson>> attendees{};
    std::string title{};
    bool isRecurring = false;  // one occurrence of a repeating series
    std::optional<CalendarPerson> organizer{};
    std::optional<std::string> conferenceURL{};  // the meeting link (an absolute URL)
    std::string calendarTitle{};
    // Added after the fields existing initialisers name, so that those stay in declaration order.
    Availability availability = Availability::busy;
    std::string calendarID{};  // the calendar holding the event
    CalendarKind calendarKind = CalendarKind::local;

    bool operator==(const CalendarEvent&) const = default;

    // The event's identity in lists: the occurrence id (else the series id), "@", and the start in
    // seconds since 2001-01-01 00:00:00 UTC, in the shortest decimal text that reads back as the
    // same double, with ".0" after a whole number. Moving an event changes its identity.
    std::string id() const;

    // The attendees other than the user, in their order; none when the event has no list.
    std::optional<std::vector<CalendarPerson>> otherAttendees() const;

    // The reply of the first attendee who is the user; unknown when there is none. The organiser
    // field is not looked at.
    CalendarPerson::RSVP currentUserRSVP() const;
};

// Seconds since 2001-01-01 00:00:00 UTC, the reference date of the calendar's instants.
double secondsSinceCalendarReferenceDate(WallTime time);

}  // namespace korvane
