#pragma once

// Whole calendar days between two moments, as the reminders count them. Pure; any thread.

#include <string_view>

#include "core/time/clock.h"

namespace korvane {

class ReminderCalendar;

// Whole calendar days from the start of the day of `from` to the start of the day of `to`, in
// the calendar: 1 for tomorrow, -1 for yesterday, whatever the times of day. A day that lasts 23
// or 25 hours still counts as one. 0 when the calendar gives none.
int daysBetween(WallTime to, WallTime from, const ReminderCalendar& calendar);

// The same in the IANA time zone `timeZone` (empty: the process's time zone) and the process's
// locale.
int daysBetween(WallTime to, WallTime from, std::string_view timeZone = {});

}  // namespace korvane
