#pragma once

// Opening Up Next's page from its widget, on Home or after an unlock: with the calendar connected
// the island's Meetings page is pointed at the meeting Up Next names (when it names one; else it
// stays as it was) and shown. Without a connected calendar nothing changes: the widget's own
// Connect Calendar is the way on. A missing calendar store counts as connected. Main thread.

#include "core/time/clock.h"

namespace korvane {

class CalendarStore;
class IslandModel;
class UpNextService;

// True when the Meetings page was shown.
bool openIslandUpNextPage(IslandModel& model, const CalendarStore* calendar,
                          const UpNextService* upNext, WallTime now);

}  // namespace korvane
