#include "tools/reminders/reminder_quick_time.h"

#include "tools/reminders/reminder_calendar.h"

namespace korvane {
namespace {

// Today plus `days` at `hour`:00:00.
std::optional<ReminderDue> quickTimeDayAt(WallTime now, const ReminderCalendar& calendar, int days,
                                 int hour) {
    const auto day = calendar.addingDays(calendar.startOfDay(now), days);
    if (!day)
        return std::nullopt;
    const auto at = calendar.atTime(*day, hour, 0, 0);
    if (!at)
        return std::nullopt;
    return ReminderDue{*at, true};
}

std::optional<ReminderDue> quickTimeInSeconds(WallTime now, const ReminderCalendar& calendar,
                                     double seconds) {
    const auto moved = movedBy(now, seconds);
    if (!moved)
        return std::nullopt;
    return ReminderDue{nearestWholeMinute(*moved, calendar), true};
}

}  // namespace

std::optional<ReminderDue> ReminderQuickTime::due(WallTime now,
                                                  const ReminderCalendar& calendar) const {
    const int weekday = calendar.weekday(calendar.startOfDay(now));
    switch (kind) {
        case Kind::inMinutes:
            return quickTimeInSeconds(now, calendar, amount * 60.0);
        case Kind::inHours:
            return quickTimeInSeconds(now, calendar, amount * 3600.0);
        case Kind::thisEvening:
            return quickTimeDayAt(now, calendar, 0, 18);
        case Kind::tomorrowMorning:
            return quickTimeDayAt(now, calendar, 1, 9);
        case Kind::thisWeekend: {
            const int days = (7 - weekday + 7) % 7;
            return quickTimeDayAt(now, calendar, days == 0 ? 7 : days, 9);
        }
        case Kind::nextWeek: {
            const int days = (9 - weekday) % 7;
            return quickTimeDayAt(now, calendar, days == 0 ? 7 : days, 9);
        }
        case Kind::noDate:
            break;
    }
    return std::nullopt;
}

std::vector<ReminderQuickTime> ReminderQuickTime::rowChoices(WallTime now,
                                                             const ReminderCalendar& calendar) {
    std::vector<ReminderQuickTime> choices{inMinutes(10), inHours(1)};
    if (calendar.hour(now) <= 16)
        choices.push_back(of(Kind::thisEvening));
    choices.push_back(of(Kind::tomorrowMorning));
    if (!calendar.isWeekend(now))
        choices.push_back(of(Kind::thisWeekend));
    choices.push_back(of(Kind::nextWeek));
    return choices;
}

std::vector<ReminderQuickTime> ReminderQuickTime::receiptChoices(
    WallTime now, const ReminderCalendar& calendar) {
    if (calendar.hour(now) <= 16)
        return {inHours(1), of(Kind::thisEvening), of(Kind::tomorrowMorning)};
    return {inHours(1), of(Kind::tomorrowMorning), of(Kind::nextWeek)};
}

}  // namespace korvane
