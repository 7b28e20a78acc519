#pragma once

// One reminder in an iCalendar file of a vdir reminders list: the first VTODO right inside the
// file's calendar that is no changed occurrence of another (else the first), read with libical
// from its own lines into a ReminderStoreItem (DUE and DTSTART as a date or a date-time with its
// TZID or in UTC, PRIORITY, STATUS and COMPLETED, every RRULE, every VALARM: at a moment, some
// time from the due, or at a place when it has a PROXIMITY; titles and notes with bytes that are
// no UTF-8 read with U+FFFD in their place; a cancelled to-do reads as completed), and written
// back by editing those same lines: only the properties that changed are replaced, so
// everything the program does not model (other properties, alarms at a place, rules as
// written, folds) stays as the file had it. Written properties stand before the to-do's alarms.
// A written date-time in a named zone brings that zone's VTIMEZONE into the file when it lacks
// one. Plain functions; not thread-safe (libical's parser state).

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "platform/files/reminder_store.h"

namespace korvane::platform::internal {

// The first reminder of the file's text, without its id and list; none when the text is no
// calendar (the reason in `problem`) or holds no VTODO (`problem` stays empty).
std::optional<ReminderStoreItem> icsReadTodo(std::string_view text, std::string& problem);

// `text` with its reminder changed to `item`; `now` stamps the change (DTSTAMP and
// LAST-MODIFIED). None when the text holds no reminder, or when the changed text would not read
// back as `item` (to the second, rules and alarms by what they mean): such a change cannot be
// written.
std::optional<std::string> icsWriteTodo(std::string_view text, const ReminderStoreItem& item,
                                        WallTime now);

// The text of a new file holding `item` alone, with the unique id `uid`; none as above.
std::optional<std::string> icsNewTodo(const ReminderStoreItem& item, std::string_view uid,
                                      WallTime now);

}  // namespace korvane::platform::internal
