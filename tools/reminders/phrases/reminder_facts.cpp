#include "tools/reminders/phrases/reminder_facts.h"

#include <cmath>

#include "tools/reminders/reminder_calendar.h"

namespace korvane {
namespace {

// Far past any date the calendar can make; larger counts are no date at all.
constexpr double kMaxFactCalendarSteps = 1e12;

// `amount` rounded to the nearest whole number, halves away from zero; none when it is not a
// number or too large to count.
std::optional<std::int64_t> factRoundedCount(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) > kMaxFactCalendarSteps)
        return std::nullopt;
    return static_cast<std::int64_t>(std::round(amount));
}

// The clock hour of `hour` (1 to 12) read in the morning or the afternoon.
int morningClockHour(int hour) {
    return hour == 12 ? 0 : hour;
}
int afternoonClockHour(int hour) {
    return hour == 12 ? 12 : hour + 12;
}

}  // namespace

int daypartHour(ReminderDaypart part) {
    switch (part) {
        case ReminderDaypart::morning:
            return 9;
        case ReminderDaypart::noon:
            return 12;
        case ReminderDaypart::afternoon:
            return 15;
        case ReminderDaypart::evening:
            return 18;
        case ReminderDaypart::tonight:
            return 20;
        case ReminderDaypart::night:
            return 21;
    }
    return 9;
}

std::optional<WallTime> ReminderFacts::time(WallTime day, std::optional<WallTime> notBefore,
                                            const ReminderCalendar& calendar) const {
    if (!hour) {
        if (!daypart)
            return std::nullopt;
        return calendar.atTime(day, daypartHour(*daypart), 0, 0);
    }
    const int h = *hour;
    const int m = minute.value_or(0);
    if (h == 0 || h > 12)
        return calendar.atTime(day, h % 24, m, 0);
    if (meridiem)
        return calendar.atTime(day, *meridiem == Meridiem::pm ? afternoonClockHour(h) : morningClockHour(h), m,
                               0);
    if (daypart) {
        switch (*daypart) {
            case ReminderDaypart::morning:
                return calendar.atTime(day, morningClockHour(h), m, 0);
            case ReminderDaypart::night:
                // 10 at night is 22:00, 2 at night is 02:00.
                return calendar.atTime(day, h >= 5 ? afternoonClockHour(h) : morningClockHour(h), m, 0);
            default:
                return calendar.atTime(day, afternoonClockHour(h), m, 0);
        }
    }
    if (h == 12)
        return calendar.atTime(day, 12, m, 0);
    if (h <= 6)
        return calendar.atTime(day, h + 12, m, 0);
    const auto morning = calendar.atTime(day, h, m, 0);
    if (!repeats && notBefore && morning && *morning <= *notBefore) {
        const auto evening = calendar.atTime(day, h + 12, m, 0);
        if (evening && *evening > *notBefore)
            return evening;
    }
    return morning;
}

std::optional<ReminderDue> ReminderFacts::due(WallTime now,
                                              const ReminderCalendar& calendar) const {
    if (offset && (offset->unit == Unit::minute || offset->unit == Unit::hour)) {
        const double seconds = offset->amount * (offset->unit == Unit::minute ? 60.0 : 3600.0);
        const auto moved = movedBy(now, seconds);
        if (!moved)
            return std::nullopt;
        return ReminderDue{nearestWholeMinute(*moved, calendar), true};
    }

    const WallTime today = calendar.startOfDay(now);
    const int weekdayToday = calendar.weekday(today);
    std::optional<WallTime> base;
    if (offset) {
        const double days = offset->unit == Unit::week ? offset->amount * 7 : offset->amount;
        const auto count = factRoundedCount(days);
        if (!count)
            return std::nullopt;
        base = offset->unit == Unit::month ? calendar.addingMonths(today, *count)
                                           : calendar.addingDays(today, *count);
        // An offset past the calendar's years names no day that a time could fall on.
        if (!base)
            return std::nullopt;
    } else if (monthDay) {
        const int thisYear = calendar.year(today);
        const int candidates[] = {monthDay->year.value_or(thisYear), thisYear + 1};
        const int tries = monthDay->year ? 1 : 2;
        for (int i = 0; i < tries && !base; ++i) {
            const auto date = calendar.date(candidates[i], monthDay->month, monthDay->day);
            if (date && (monthDay->year || *date >= today))
                base = date;
        }
    } else if (weekday) {
        int days = ((*weekday - weekdayToday) + 7) % 7;
        // A bare weekday that is today means a week from today; a repeating one starts today.
        if (days == 0 && !repeats)
            days = 7;
        base = calendar.addingDays(today, days);
    } else if (nextWeek) {
        const int days = (9 - weekdayToday) % 7;
        base = calendar.addingDays(today, days == 0 ? 7 : days);
    } else if (weekend) {
        base = weekdayToday == 1 ? std::optional(today)
                                 : calendar.addingDays(today, (14 - weekdayToday) % 7);
    } else if (dayOffset) {
        base = calendar.addingDays(today, *dayOffset);
    }

    if (!hour && !daypart) {
        if (base)
            return ReminderDue{calendar.startOfDay(*base), false};
        if (repeats)
            return ReminderDue{today, false};
        return std::nullopt;
    }
    if (base) {
        const bool sameDay = calendar.dayCount(now, *base) == 0;
        if (const auto at = time(*base, sameDay ? std::optional(now) : std::nullopt, calendar))
            return ReminderDue{*at, true};
        return ReminderDue{calendar.startOfDay(*base), false};
    }
    // Today or tomorrow, whichever still has the time ahead.
    if (const auto at = time(today, now, calendar); at && *at > now)
        return ReminderDue{*at, true};
    const auto tomorrow = calendar.addingDays(today, 1);
    if (!tomorrow)
        return std::nullopt;
    if (const auto at = time(*tomorrow, std::nullopt, calendar))
        return ReminderDue{*at, true};
    return std::nullopt;
}

std::pair<std::optional<ReminderDue>, std::optional<ReminderRepeat>> ReminderFacts::dueAndRepeat(
    WallTime now, const ReminderCalendar& calendar) const {
    auto found = due(now, calendar);
    if (found && repeats && found->hasTime) {
        for (int step = 0; step < 400 && found->date <= now; ++step) {
            const auto next = nextDate(*repeats, found->date, calendar);
            if (!next)
                break;
            found->date = *next;
        }
    }
    return {found, repeats};
}

}  // namespace korvane
