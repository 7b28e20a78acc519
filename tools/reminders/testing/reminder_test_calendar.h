#pragma once

// A fixed calendar and wall-clock readings for reminder tests: the Gregorian calendar in Berlin
// with the en_US weekend (Saturday and Sunday), and moments given as local date and time there.
// Test code only.

#include <optional>

#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_item.h"

namespace korvane::testing {

inline ReminderCalendar berlinCalendar() {
    return ReminderCalendar("Europe/Berlin", "en_US");
}

// The moment of that local date and time in `calendar` (Berlin unless given).
inline WallTime localTime(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0, const ReminderCalendar& calendar = berlinCalendar()) {
    const auto date = calendar.date(year, month, day);
    return calendar.atTime(date.value_or(WallTime{}), hour, minute, second).value_or(WallTime{});
}

// A due `days` after the day of `from` at `hour`:`minute`, or on that day alone (no hour).
inline ReminderDue dueAfter(WallTime from, int days, std::optional<int> hour, int minute = 0,
                            const ReminderCalendar& calendar = berlinCalendar()) {
    const WallTime day =
        calendar.addingDays(calendar.startOfDay(from), days).value_or(WallTime{});
    if (!hour)
        return {day, false};
    return {calendar.atTime(day, *hour, minute).value_or(WallTime{}), true};
}

}  // namespace korvane::testing
