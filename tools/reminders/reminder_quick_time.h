#pragma once

// ReminderQuickTime: the one-tap due choices of a reminder (snooze and reschedule): in some
// minutes or hours, this evening, tomorrow morning, this weekend, next week, or no date. The due
// date a choice gives depends on the moment and calendar it is taken in, which the reminders
// service knows (RemindersService::dueDate). Plain value, any thread.

namespace korvane {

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
    bool operator==(const ReminderQuickTime&) const = default;
};

}  // namespace korvane
