#pragma once

// CalendarStore: the user's calendars, read from the local iCalendar store. The island asks it for
// access when the user asks to connect the calendar from a meeting prompt. The meetings subsystem
// provides the implementation; callers take it by reference, so tests use the sim in testing/.
//
// Main thread: called there; answers come there, exactly once.

#include <functional>

namespace korvane {

class CalendarStore {
public:
    virtual ~CalendarStore() = default;

    // Asks for access to the calendars; answers whether it is granted.
    virtual void requestAccess(std::function<void(bool granted)> done) = 0;
};

}  // namespace korvane
