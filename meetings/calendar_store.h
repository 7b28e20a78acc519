#pragma once

// CalendarStore: the user's calendars. The island asks it for access when the user asks to connect
// the calendar from a meeting prompt; the assistant asks it which meeting a finished recording
// belongs to. Callers take it by reference, so tests use the sim in testing/; the program uses
// sharedCalendarStore().
//
// Main thread: called there; answers come there, exactly once.

#include <functional>

#include "core/clock.h"
#include "meetings/calendar_match.h"

namespace korvane {

class CalendarStore {
public:
    virtual ~CalendarStore() = default;

    // Asks for access to the calendars; answers whether it is granted.
    virtual void requestAccess(std::function<void(bool granted)> done) = 0;
    // The meeting a recording from `start` to `end` belongs to, among the watched calendars'
    // events from 30 minutes before the start to 30 minutes after the end; none when the
    // calendars are not connected or nothing fits.
    virtual CalendarMatch::Outcome match(WallTime start, WallTime end) = 0;
};

// The program's calendar store. This computer's calendars are not connected: access is refused
// and no recording matches a meeting. Made on first use; main thread.
CalendarStore& sharedCalendarStore();

}  // namespace korvane
