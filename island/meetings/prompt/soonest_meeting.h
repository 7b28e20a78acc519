#pragma once

// The meeting the island's meeting-soon peek shows, and the key by which a shown meeting is
// dismissed. Plain functions, any thread.

#include <optional>
#include <set>
#include <span>
#include <string>

#include "meetings/calendar/calendar_event.h"

namespace korvane {

// The occurrence id (the series id when there is none), "@", and the start as seconds since
// 2001-01-01 00:00 UTC in the shortest plain decimal that reads back to the same value, with at
// least one digit after the point ("@700000000.0", "@700000000.25"); never in exponent form.
std::string meetingKey(const CalendarEvent& event);

// Among `events` (in calendar order), the one starting soonest that is not all-day, not canceled,
// not declined by the user, not dismissed, starts within 300 s from `now` or began at most 120 s
// ago, and has not ended; on equal starts the first listed. None when nothing is left.
std::optional<CalendarEvent> soonestMeeting(std::span<const CalendarEvent> events, WallTime now,
                                            const std::set<std::string>& dismissed);

}  // namespace korvane
