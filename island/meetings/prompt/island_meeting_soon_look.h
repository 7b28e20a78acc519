#pragma once

// The meeting-soon strip's and peek's decisions over the meeting the meeting-soon service
// announces: its symbol, the whole minutes left (rounded up), the strip's blinking dot once less
// than a minute is left, the size of the strip's symbol and the peek's time line
// ("10:00 AM – 10:30 AM · in 3 min", or "· started"). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

// "video.fill" for a meeting with a conference link, "calendar" otherwise (also for none).
std::string_view islandMeetingSoonSymbol(const std::optional<CalendarEvent>& event);

// The seconds from `now` to `start`, in minutes rounded up: 30 s give 1, 4 min 1 s give 5, a
// meeting that has started gives 0 or less.
long islandMeetingSoonMinutesLeft(WallTime now, WallTime start);

// The dot's opacity: 0.4 on odd whole seconds since 1 January 2001 (UTC), 1 on even ones, always
// 1 with reduced motion.
double islandMeetingSoonDotOpacity(WallTime now, bool reduceMotion);

// The strip's symbol size for a strip `height` high: 15 less, at most 13.
double islandMeetingSoonStripSymbolSize(double height);

// The strip's countdown with at least a minute left ("3m"); empty with less.
std::string islandMeetingSoonCountdownText(long minutesLeft, std::string_view locale);

// The peek's time line: start and end in the locale's short time, then "in" the minutes left or
// "started". `timeZone` empty: the machine's.
std::string islandMeetingSoonTimeLine(const CalendarEvent& event, WallTime now,
                                      std::string_view locale, std::string_view timeZone = {});

}  // namespace korvane
