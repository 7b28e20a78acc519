#pragma once

// CalendarStore: the one object through which the program reads the user's calendars. It owns
// the CalendarAccess, publishes the authorization, applies the calendar switch
// (`calendarEnabled`) and the chosen calendars (`calendarWatchedIDs`, empty: every calendar),
// keeps the meetings of each day asked for until the calendars change, and raises `generation`
// whenever calendar data may have changed, so that whoever shows calendar data fetches again.
//
// Connected means the switch is on and access is granted; while not connected every query answers
// empty (or no match) and nothing is cached. Callers take the store by reference, so tests of other
// parts replace the access request and the match with the double in meetings/testing/; the
// program's one is sharedCalendarStore(), made over the platform's calendars.
//
// Main thread only: every call, every answer and every publication happens there.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "meetings/calendar/calendar_access.h"
#include "meetings/calendar/calendar_match.h"
#include "settings/storage/setting.h"

namespace korvane {

class CalendarStore {
public:
    // The two settings the store reads and writes.
    struct Settings {
        Setting<bool>& calendarEnabled;
        Setting<std::vector<std::string>>& calendarWatchedIDs;
    };

    // A calendar offered to the user for choosing.
    struct SelectableCalendar {
        std::string id;
        std::string title;
        std::string source;  // the account or folder holding it; empty when none

        bool operator==(const SelectableCalendar&) const = default;
    };

    CalendarStore(platform::CalendarSource& source, Settings settings);
    virtual ~CalendarStore() = default;
    CalendarStore(const CalendarStore&) = delete;
    CalendarStore& operator=(const CalendarStore&) = delete;

    // The access the store made (the meeting stop service looks up one occurrence through it).
    CalendarAccess& access() { return access_; }

    Observable<CalendarAccess::Authorization> authorization;
    // Raised by one at every invalidation.
    Observable<std::uint64_t> generation{0};

    bool isConnected() const;
    // Reads the authorization again (the settings page does so each time it is shown) and
    // invalidates.
    void refreshAuthorization();
    // Asks for access and publishes the answer; granted access switches the calendar on (a
    // refusal leaves the switch as it was). Invalidates; `done` hears whether access is granted.
    virtual void requestAccess(std::function<void(bool granted)> done);

    // Every listed calendar, in the access's order; empty without access.
    std::vector<SelectableCalendar> selectableCalendars() const;
    // True while every calendar is chosen (an empty list) or the list holds `id`.
    bool isWatched(const std::string& id) const;
    // Chooses or unchooses a calendar; an empty list (every calendar) becomes the list of all
    // listed calendars first. Stores the list, sorted, and invalidates.
    void setWatched(bool watched, const std::string& id);

    // The meetings of the local day holding `date`, by start: the events of the chosen calendars
    // that can be meetings. Cached per day until the next invalidation.
    std::vector<CalendarEvent> meetingsOn(WallTime date);
    // The events of [from, to) worth showing, by start and then end; uncached.
    std::vector<CalendarEvent> events(WallTime from, WallTime to);
    // The meeting a recording from `start` to `end` belongs to, among the events from 30 minutes
    // before its start to 30 minutes after its end; none when not connected. Uncached.
    virtual CalendarMatch::Outcome match(WallTime start, WallTime end);

    // Drops the cached days and raises `generation`.
    void invalidate();

    std::size_t cachedDayCountForTest() const { return dayCache_.size(); }

private:
    std::vector<std::string> watchedIDs() const;
    // The chosen calendars as the matching takes them (empty: every calendar).
    std::set<std::string> chosenCalendars() const;
    bool isChosen(const std::string& calendarID) const;

    CalendarAccess access_;
    Settings settings_;
    std::map<WallTime, std::vector<CalendarEvent>> dayCache_;
    Subscription changeObserver_;
};

// The program's calendar store, as its composition root built it over the platform's calendars
// and the shared settings; read before that, the program stops with a line naming it. Main thread.
CalendarStore& sharedCalendarStore();

}  // namespace korvane
