#pragma once

// One reminder in an iCalendar file of a vdir reminders list: its first VTODO read into a
// ReminderStoreItem with libical (DUE and DTSTART as a date or a date-time with its TZID or in
// UTC, PRIORITY, STATUS and COMPLETED, every RRULE, every VALARM: at a moment, some time from the
// due, or at a place when it has a PROXIMITY; titles and notes with bytes that are no UTF-8 read
// with U+FFFD in their place; a cancelled to-do reads as completed), and written back by editing
// the file's own lines:
// only the properties that changed are replaced, so everything the program does not model (other
// properties, alarms at a place, rules as written, folds) stays as the file had it; the written
// properties stand before the to-do's alarms. A written
// date-time in a named zone brings that zone's VTIMEZONE into the file when it lacks one.
// Plain functions; not thread-safe (libical's parser state).

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "platform/files/reminder_store.h"

namespace korvane::platform::internal {

// The first reminder of the file's text, without its id and list; none when the text is no
// calendar (the reason in `problem`) or holds no VTODO (`problem` stays empty).
std::optional<ReminderStoreItem> icsReadTodo(std::string_view text, std::string& problem);

// `text` with its reminder changed from `current` (as icsReadTodo read it) to `item`; `now`
// stamps the change (DTSTAMP and LAST-MODIFIED).
std::string icsWriteTodo(std::string_view text, const ReminderStoreItem& current,
                         const ReminderStoreItem& item, WallTime now);

// The text of a new file holding `item` alone, with the unique id `uid`.
std::string icsNewTodo(const ReminderStoreItem& item, std::string_view uid, WallTime now);

}  // namespace korvane::platform::internal
