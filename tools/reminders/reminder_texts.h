#pragma once

// The texts that read the same wherever a reminder is shown: the label of a repeat rule, the time
// of day of a due, how a due is written next to the moment it is read at (the locale's word for
// yesterday, today or tomorrow with the short time; a weekday name for the next days; else day
// and month, with the year when it is another year's), and the confirmation of a reminder just
// added. The day is counted in the given calendar from `now`, never from the clock ICU's own
// relative formats read. Fixed texts come from localized(); `locale` is an ICU locale id (empty:
// the process's). Plain functions, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

class ReminderCalendar;

// Where a text stands, which decides how a locale capitalises its first word.
enum class ReminderTextPlace { beginningOfSentence, middleOfSentence };

// "Daily", "Weekdays", "Weekly", "Every 2 Weeks", "Monthly", "Yearly", "Repeats".
std::string reminderRepeatTitle(ReminderRepeat rule);

// The time of day of `date` in the locale's preferred hour cycle ("5:00 PM", "17:00").
std::string reminderTimeText(WallTime date, const ReminderCalendar& calendar,
                             std::string_view locale = {});

// How `due` is written at `now`: "Tomorrow, 5:00 PM", "Friday", "3 Jul, 09:00", "3 Jul 2027".
std::string reminderDueText(const ReminderDue& due, WallTime now, const ReminderCalendar& calendar,
                            std::string_view locale = {},
                            ReminderTextPlace place = ReminderTextPlace::beginningOfSentence);

// The full weekday name of `date` ("Friday"), capitalised for the start of a sentence.
std::string reminderWeekdayText(WallTime date, const ReminderCalendar& calendar,
                                std::string_view locale = {});

// A day as the locale's word for today, tomorrow or yesterday (counted from `now`), else its
// medium date ("Jun 17, 2026"), without a time, capitalised for the start of a sentence.
std::string relativeDayTitle(WallTime date, WallTime now, const ReminderCalendar& calendar,
                             std::string_view locale = {});

// "Reminder set for tomorrow, 5:00 PM", or "Reminder set, with no date." without a due.
std::string reminderConfirmation(const ReminderItem& reminder, WallTime now,
                                 const ReminderCalendar& calendar, std::string_view locale = {});

}  // namespace korvane
