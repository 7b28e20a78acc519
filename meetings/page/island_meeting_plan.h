#pragma once

// islandMeetingPlan: what the program will do when a calendar meeting starts,
// as the Meetings page tells it for a coming meeting: nothing while the
// calendar is off or the meeting is no meeting of the watched calendars (a
// meeting marked free included); otherwise the series' own mode when one is
// chosen, else the global mode, where a series dismissed more than once without
// a mode of its own is left alone. Main thread, like AppSettings.

#include "meetings/page/island_meeting_agenda.h"

namespace korvane {

class AppSettings;
struct CalendarEvent;

IslandMeetingAgenda::Plan islandMeetingPlan(const CalendarEvent& event,
                                            const AppSettings& settings);

}  // namespace korvane
