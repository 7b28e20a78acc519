#pragma once

// CalendarAccess: the one component that talks to the platform's calendars (a CalendarSource
// port). It asks for access, lists the calendars, fetches the events of a range or a local day
// and turns each platform event into a CalendarEvent, with its conference link. It keeps no
// cache and applies no user choice: CalendarStore does both.
//
// Without full access (granted) every listing and fetch answers empty: callers learn of missing
// access from the authorization, not from errors. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

namespace platform {
class CalendarSource;
struct CalendarSourceEvent;
}  // namespace platform

class CalendarAccess {
public:
    enum class Authorization { notDetermined, granted, denied, restricted };

    // One calendar as the user may choose it.
    struct CalendarEntry {
        std::string id;
        std::string title;
        std::string source;  // the account or folder holding it; empty when none
        CalendarEvent::CalendarKind kind = CalendarEvent::CalendarKind::local;

        bool operator==(const CalendarEntry&) const = default;
    };

    explicit CalendarAccess(platform::CalendarSource& source);

    Authorization currentAuthorization() const;
    // Asks for access; `done` gets the authorization read afterwards, exactly once.
    void requestAccess(std::function<void(Authorization)> done);

    // The calendars without subscribed and birthday ones, by source and then title (plain text
    // order after canonical composition).
    std::vector<CalendarEntry> calendars() const;
    // Every event overlapping [from, to), in the platform's order; empty when `to` is not
    // after `from`.
    std::vector<CalendarEvent> events(WallTime from, WallTime to) const;
    // The events of the local day holding `date`, by start (equal starts keep their order).
    std::vector<CalendarEvent> eventsOn(WallTime date) const;
    // The occurrence of the series that starts less than 60 s from `date`.
    std::optional<CalendarEvent> event(const std::string& seriesID, WallTime near) const;

    platform::CalendarSource& source() const { return source_; }

    // The platform event as a CalendarEvent. An event without identifiers of its own takes the
    // stored item's (calendar and file), so it keeps one series id from fetch to fetch.
    static CalendarEvent eventFrom(const platform::CalendarSourceEvent& event);
    // The event's link when it is a conference link, else the first one in its location, then
    // its notes.
    static std::optional<std::string> conferenceURL(const platform::CalendarSourceEvent& event);

    // The start of the local day holding `date`, and of the day after it (calendar days, so 23
    // or 25 hours across a change of summer time).
    static WallTime startOfLocalDay(WallTime date);
    static WallTime startOfNextLocalDay(WallTime date);

private:
    platform::CalendarSource& source_;
};

}  // namespace korvane
