#pragma once

// ReminderAgenda: reminders grouped into the ordered, titled sections the Reminders page, its
// sidebar and the Home widget show. Open reminders go by how their due stands to today (overdue,
// today, tomorrow, each of the next five days by weekday, later, no date), completed ones by when
// they were done (today, yesterday, each of the last five days, earlier). Within a section open
// reminders go by due (a day before a time on it), priority, title (as a file browser sorts:
// case-insensitive, numbers by value) and id; completed ones newest first. Sections without
// reminders do not appear. A pure computation; any thread, with a calendar of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

class ReminderCalendar;

struct ReminderAgenda {
    struct Section {
        enum class Kind { overdue, today, tomorrow, day, later, noDate, yesterday, earlier };

        Kind kind = Kind::today;
        WallTime date{};  // for `day`: the start of that day

        // The order sections stand in: overdue 0, today 1, tomorrow 2, a day between 3 and 4 by
        // its date, later 4, no date 5, yesterday and earlier 6.
        double order() const;
        // "Overdue", "Today", "Tomorrow", "Friday", "Later", "No Date", "Yesterday", "Earlier".
        std::string title(WallTime now, const ReminderCalendar& calendar,
                          std::string_view locale = {}) const;

        bool operator==(const Section&) const = default;
    };

    struct Group {
        Section section;
        std::vector<ReminderItem> items;  // never empty

        bool operator==(const Group&) const = default;
    };

    std::vector<Group> groups;

    // The open reminders of `items` that `scope` selects; the completed scope takes the completed
    // ones instead (completed()).
    ReminderAgenda(const std::vector<ReminderItem>& items, const ReminderScope& scope,
                   WallTime now, const ReminderCalendar& calendar);
    static ReminderAgenda completed(const std::vector<ReminderItem>& items, WallTime now,
                                    const ReminderCalendar& calendar);

    std::size_t itemCount() const;
    // All reminders of all groups, in group order.
    std::vector<ReminderItem> items() const;

    bool operator==(const ReminderAgenda&) const = default;

private:
    ReminderAgenda() = default;
};

}  // namespace korvane
