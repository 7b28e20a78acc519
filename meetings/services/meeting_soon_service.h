#pragma once

// MeetingSoonService: watches the calendar for a meeting about to start, which the island shows
// as its meeting-soon strip. While its ticker runs and calendar access is granted it publishes the
// soonest meeting that starts within the next minutes (soonestMeeting); otherwise none. A meeting
// the user dismissed (by its meetingKey) is not published again. The island implements it over
// the calendar store (island/meetings/prompt/calendar_meeting_soon_service.h); callers take it by
// reference, so tests use the sim in meetings/testing/.
//
// Main thread.

#include <optional>
#include <set>
#include <string>

#include "core/observable.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

class MeetingSoonService {
public:
    virtual ~MeetingSoonService() = default;

    // The meeting about to start; none when there is none or the watcher is off.
    Observable<std::optional<CalendarEvent>> event;
    // The keys of the meetings the user dismissed.
    std::set<std::string> dismissed;

    // Remembers the current meeting as dismissed and refreshes, so that its strip goes away.
    virtual void dismissCurrent() = 0;
    // Switches the watcher (its ticker) on or off.
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace korvane
