#pragma once

// CalendarSource: the user's calendar database as the platform keeps it, read only. It answers
// whether the user let the program read it, lists the calendars, gives every occurrence of every
// event that overlaps a time range (repeating events expanded, moved occurrences applied) in its
// own order, and tells when its data may have changed (a burst of changes gives one call).
// Nothing is ever written to a calendar.
//
// Main thread only: every call and every change callback runs there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane::platform {

enum class CalendarAuthorization { notDetermined, granted, denied, restricted };

enum class CalendarSourceKind { local, calDAV, exchange, subscription, birthday, other };

struct CalendarSourceCalendar {
    std::string id;  // stable while the calendar exists
    std::string title;
    std::string source;  // the account or folder that holds it; empty when none
    CalendarSourceKind kind = CalendarSourceKind::local;

    bool operator==(const CalendarSourceCalendar&) const = default;
};

// A person's reply as the calendar states it.
enum class CalendarParticipantStatus {
    unknown,
    pending,
    accepted,
    declined,
    tentative,
    delegated,
    completed,
    inProcess,
};

struct CalendarSourceParticipant {
    std::optional<std::string> name;  // the display name, when the calendar gives one
    std::string address;              // e.g. "ann@example.com"; may be empty
    CalendarParticipantStatus status = CalendarParticipantStatus::unknown;
    bool isCurrentUser = false;  // the address is one of the user's own
    bool isOrganizer = false;    // this attendee is the event's organiser

    bool operator==(const CalendarSourceParticipant&) const = default;
};

enum class CalendarSourceStatus { none, confirmed, tentative, canceled };
enum class CalendarSourceAvailability { notSupported, busy, free, tentative, unavailable };

// One occurrence of an event.
struct CalendarSourceEvent {
    // The identifier shared by the series' occurrences; none when the calendar gives none.
    std::optional<std::string> externalID;
    // The identifier of this occurrence; none when the calendar gives none.
    std::optional<std::string> eventID;
    // A stable identifier of the stored item that holds the event (calendar and file), for an
    // event that carries no identifier of its own.
    std::string itemID;
    std::string title;
    WallTime start;
    WallTime end;
    bool isAllDay = false;
    bool hasRecurrenceRules = false;
    CalendarSourceStatus status = CalendarSourceStatus::none;
    CalendarSourceAvailability availability = CalendarSourceAvailability::busy;
    std::optional<CalendarSourceParticipant> organizer;
    // None when the event has no attendee list at all.
    std::optional<std::vector<CalendarSourceParticipant>> attendees;
    std::optional<std::string> url;
    std::optional<std::string> location;
    std::optional<std::string> notes;
    // The calendar holding it; none for an event without a calendar.
    std::optional<CalendarSourceCalendar> calendar;

    bool operator==(const CalendarSourceEvent&) const = default;
};

class CalendarSource {
public:
    virtual ~CalendarSource() = default;

    virtual CalendarAuthorization authorization() const = 0;
    // Asks for access (on Linux: records the user's consent); `done` gets the authorization
    // afterwards, on the main thread, exactly once.
    virtual void requestAccess(std::function<void(CalendarAuthorization)> done) = 0;
    // Every calendar, in the source's order; empty without access.
    virtual std::vector<CalendarSourceCalendar> calendars() = 0;
    // Every occurrence that overlaps [from, to), in the source's order; empty without access or
    // when `to` is not after `from`.
    virtual std::vector<CalendarSourceEvent> events(WallTime from, WallTime to) = 0;
    // Calls `changed` when the calendars' data may have changed; one call for a burst.
    [[nodiscard]] virtual Subscription observeChanges(std::function<void()> changed) = 0;
    // The folder the calendars are read from, as the settings name it to the user (an absolute
    // path); empty for a source that keeps them elsewhere.
    virtual std::string calendarFolder() const = 0;
    // That folder as the user knows it, the home folder written "~" ("~/.local/share/calendars"),
    // for the texts that name it.
    virtual std::string shownCalendarFolder() const { return calendarFolder(); }
};

}  // namespace korvane::platform
