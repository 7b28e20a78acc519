#include "tools/reminders/reminder_days.h"

#include "tools/reminders/reminder_calendar.h"

namespace korvane {

int daysBetween(WallTime to, WallTime from, const ReminderCalendar& calendar) {
    return calendar.dayCount(from, to).value_or(0);
}

int daysBetween(WallTime to, WallTime from, std::string_view timeZone) {
    return daysBetween(to, from, ReminderCalendar(timeZone, {}));
}

}  // namespace korvane
