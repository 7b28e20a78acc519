#pragma once

// ReminderFacts: what a reminder phrase said about its due, as the grammar's rules read it (an
// offset, a day, a weekday, next week, the weekend, a date, a clock time, a part of the day, a
// repeat rule), and the due and repeat rule they give at a moment in a calendar. The rules record
// facts only; every date is worked out here, in the calendar's time zone, so a phrase near a
// change of summer time lands where the calendar says. Plain value, any thread.

#include <optional>
#include <utility>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

class ReminderCalendar;

// A part of the day, each standing for a clock hour when no hour is said.
enum class ReminderDaypart { morning, noon, afternoon, evening, tonight, night };

// 9, 12, 15, 18, 20 and 21.
int daypartHour(ReminderDaypart part);

struct ReminderFacts {
    enum class Unit { minute, hour, day, week, month };
    enum class Meridiem { am, pm };
    struct Offset {
        double amount = 0;
        Unit unit = Unit::minute;
    };
    struct MonthDay {
        int month = 1;  // 1 to 12
        int day = 1;    // 1 to 31, not yet checked against the month
        std::optional<int> year;
    };

    std::optional<Offset> offset;  // "in 20 minutes", "in 1.5 hours", "in 3 weeks"
    std::optional<int> dayOffset;  // 0 today, 1 tomorrow, 2 the day after
    std::optional<int> weekday;    // 1 = Sunday ... 7 = Saturday
    bool nextWeek = false;
    bool weekend = false;
    std::optional<MonthDay> monthDay;
    std::optional<int> hour;  // 1 to 24 as read; 24 is midnight, 1 to 12 may be either half
    std::optional<int> minute;
    std::optional<Meridiem> meridiem;
    std::optional<ReminderDaypart> daypart;
    std::optional<ReminderRepeat> repeats;

    // The due and the repeat rule at `now`: a due with a time that has passed is rolled on by
    // the repeat rule until it lies ahead (at most 400 steps).
    std::pair<std::optional<ReminderDue>, std::optional<ReminderRepeat>> dueAndRepeat(
        WallTime now, const ReminderCalendar& calendar) const;
    // The due before any rolling on.
    std::optional<ReminderDue> due(WallTime now, const ReminderCalendar& calendar) const;
    // The clock time the facts name on the day holding `day`; with `notBefore`, an hour of 7 to
    // 11 said alone moves to the evening when its morning has passed (at 10:00 "at 8" is 20:00).
    std::optional<WallTime> time(WallTime day, std::optional<WallTime> notBefore,
                                 const ReminderCalendar& calendar) const;
};

}  // namespace korvane
