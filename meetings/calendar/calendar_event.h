#pragma once

// CalendarEvent and CalendarPerson: one calendar event and one of its attendees, with the fields
// the meeting-soon choice reads and those a saved session filed under the event keeps. Plain
// values, any thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"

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
    // The free-or-busy state the event gives the user's time.
    enum class Availability { busy, free, tentative, unavailable, notSupported };
    // The kind of calendar that holds the event.
    enum class CalendarKind { local, calDAV, exchange, subscription, birthday, other };
    // Whether the event counts as a meeting, and why not (meetings/calendar/calendar_match.h).
    enum class SkipReason;
    struct MeetingEligibility;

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
    Availability availability = Availability::busy;
    std::string calendarID{};  // the calendar holding the event
    CalendarKind calendarKind = CalendarKind::local;

    // Compares every field (defaulted in calendar_event.cpp, compiled once).
    bool operator==(const CalendarEvent& other) const;

    // The attendees other than the user, in their order; none when the event has no attendee
    // list at all. These three are defined in calendar_event.cpp, compiled once.
    std::optional<std::vector<CalendarPerson>> otherAttendees() const;

    // Whether the island offers to record it from its meeting-soon row: it has a conference link
    // or somebody other than the user is invited.
    bool isRecordable() const;

    // The reply of the first attendee who is the user; unknown when there is none. The organizer
    // field is not looked at.
    CalendarPerson::RSVP currentUserRSVP() const;

    // Whether the event counts as a meeting, among the calendars in `calendarIDs` (empty: every
    // calendar). Defined with the matching, in meetings/calendar/calendar_match.cpp.
    MeetingEligibility meetingEligibility(const std::set<std::string>& calendarIDs) const;
};

// The event's identity in lists: the occurrence id (else the series id), "@", and the start in
// seconds since 2001-01-01 00:00:00 UTC, in the shortest decimal text that reads back as the
// same double, with ".0" after a whole number. Moving an event changes its identity; equality
// of events does not look at it.
std::string calendarEventID(const CalendarEvent& event);

// Seconds since 2001-01-01 00:00:00 UTC, the reference date of the calendar's instants.
double secondsSinceCalendarReferenceDate(WallTime time);

}  // namespace korvane
