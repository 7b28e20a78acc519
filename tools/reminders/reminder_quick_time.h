#pragma once

// ReminderQuickTime: the one-tap dues of an existing reminder (reschedule and snooze): in some
// minutes or hours, this evening, tomorrow morning, this weekend, next week, or no date; which of
// them a reminder row and a receipt offer at a moment, and the due each gives. Their labels are
// the island's (island/pages/island_reminder_quick_time_title.h). Plain value, any thread.

#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

class ReminderCalendar;

struct ReminderQuickTime {
    enum class Kind {
        inMinutes,
        inHours,
        thisEvening,
        tomorrowMorning,
        thisWeekend,
        nextWeek,
        noDate
    };

    Kind kind = Kind::noDate;
    int amount = 0;  // whole minutes or hours, for inMinutes and inHours only

    static ReminderQuickTime inMinutes(int minutes) { return {Kind::inMinutes, minutes}; }
    static ReminderQuickTime inHours(int hours) { return {Kind::inHours, hours}; }
    static ReminderQuickTime of(Kind kind) { return {kind, 0}; }

    // The due the choice stands for at `now`, always with a time: the minutes and hours brought
    // to the nearest whole minute; this evening today at 18:00 (also when that has passed);
    // tomorrow at 09:00; the coming Saturday at 09:00 (a week on from a Saturday); the coming
    // Monday at 09:00 (a week on from a Monday). None for no date, or when the calendar cannot
    // make the date.
    std::optional<ReminderDue> due(WallTime now, const ReminderCalendar& calendar) const;

    // What a reminder row offers: 10 minutes, an hour, this evening until 16:59, tomorrow, this
    // weekend unless it is the weekend, next week.
    static std::vector<ReminderQuickTime> rowChoices(WallTime now,
                                                     const ReminderCalendar& calendar);
    // The three a receipt offers: an hour, then this evening and tomorrow until 16:59, tomorrow
    // and next week from 17:00.
    static std::vector<ReminderQuickTime> receiptChoices(WallTime now,
                                                         const ReminderCalendar& calendar);

    bool operator==(const ReminderQuickTime&) const = default;
};

}  // namespace korvane
