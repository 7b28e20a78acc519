#include "tools/reminders/reminder_item.h"

#include <fmt/core.h>

#include <chrono>

#include "core/localized.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

std::optional<ReminderPriority> reminderPriority(int raw) {
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<ReminderPriority>(raw);
}

std::optional<WallTime> nextDate(ReminderRepeat rule, WallTime date,
                                 const ReminderCalendar& calendar) {
    switch (rule) {
        case ReminderRepeat::daily:
            return calendar.addingDays(date, 1);
        case ReminderRepeat::weekdays: {
            // From a Friday the Monday, from a Monday the Tuesday; a locale's weekend is at most
            // a few days, so the loop ends within a week.
            auto next = calendar.addingDays(date, 1);
            for (int step = 0; next && calendar.isWeekend(*next) && step < 7; ++step)
                next = calendar.addingDays(*next, 1);
            return next;
        }
        case ReminderRepeat::weekly:
            return calendar.addingDays(date, 7);
        case ReminderRepeat::everyOtherWeek:
            return calendar.addingDays(date, 14);
        case ReminderRepeat::monthly:
            return calendar.addingMonths(date, 1);
        case ReminderRepeat::yearly:
            return calendar.addingYears(date, 1);
        case ReminderRepeat::custom:
            break;
    }
    return std::nullopt;
}

std::optional<WallTime> ReminderItem::alertDate() const {
    if (alarm)
        return alarm;
    if (due && due->hasTime)
        return due->date;
    return std::nullopt;
}

std::optional<std::string> ReminderItem::alertKey() const {
    const auto date = alertDate();
    if (!date)
        return std::nullopt;
    // Whole seconds, the fraction dropped toward zero.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(date->time_since_epoch()).count();
    return fmt::format("{}@{}", id, seconds);
}

std::string ReminderList::displayName(const std::vector<ReminderList>& all) const {
    if (account.empty())
        return title;
    for (const ReminderList& other : all) {
        if (other.id != id && other.title == title && other.account != account)
            // Translators: a reminders list's name, then the folder it is in, telling it apart
            // from another list of the same name.
            return fmt::format(fmt::runtime(localized("ReminderList", "{} ({})")), title,
                               account);
    }
    return title;
}

}  // namespace korvane
