#pragma once

// The value records the reminders speak in: a due (a moment, with or without a time of day), a
// priority, a repeat rule, a reminder in the store (ReminderItem) and a reminder to be added
// (ReminderDraft). Plain values, compared by all their fields; a reminder is found again in the
// store by its id. Any thread.

#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

class ReminderCalendar;

// When a reminder is due. A due without a time names a day: `date` is the start of that day, and
// rules compare it by calendar day.
struct ReminderDue {
    WallTime date;
    bool hasTime = false;

    bool operator==(const ReminderDue&) const = default;
};

enum class ReminderPriority { none = 0, low = 1, medium = 2, high = 3 };

// The priority of a raw value 0 to 3; none outside.
std::optional<ReminderPriority> reminderPriority(int raw);

// How a reminder repeats. `weekdays` is every day that is no weekend day of the calendar;
// `custom` is a rule of its own that the program does not model and has no next occurrence.
enum class ReminderRepeat { daily, weekdays, weekly, everyOtherWeek, monthly, yearly, custom };

// The next occurrence of `rule` after `date`, by the calendar's own addition (a month after
// 31 January is the end of February); none for `custom` or when the calendar cannot add.
std::optional<WallTime> nextDate(ReminderRepeat rule, WallTime date,
                                 const ReminderCalendar& calendar);

// A reminder as the store holds it.
struct ReminderItem {
    std::string id;
    std::string title;
    std::optional<std::string> notes;  // none when the store has none or only an empty text
    std::optional<ReminderDue> due;
    std::optional<WallTime> alarm;  // the moment its alarm fires
    std::optional<ReminderRepeat> repeats;
    ReminderPriority priority = ReminderPriority::none;
    std::string listID;
    bool isCompleted = false;
    std::optional<WallTime> completedAt;

    // When it alerts: its alarm, else a due with a time; a due on a day alone never alerts.
    std::optional<WallTime> alertDate() const;
    // The id, "@" and the alert date's whole seconds since 1970 ("X1@1700000000"); none without
    // an alert date. It changes whenever the alert date moves.
    std::optional<std::string> alertKey() const;

    bool operator==(const ReminderItem&) const = default;
};

// A reminder to be added, as a phrase reads.
struct ReminderDraft {
    std::string title;  // never empty once parsed
    std::optional<ReminderDue> due;
    std::optional<ReminderRepeat> repeats;

    bool operator==(const ReminderDraft&) const = default;
};

}  // namespace korvane
