#pragma once

// The texts the Reminders page, its cards and the Home widget show of a reminder, each reading
// the same wherever it appears: a quick time's label ("10 min", "This Evening", "Tomorrow"), the
// one line that says what the last change was ("Completed “Call Ann” — next Thursday"), a row's
// date (the time alone under a heading that names the day; in red once overdue), the detail line
// of a due card and of a receipt, and the widget's caption. Titles, notes and list names are the
// user's and are used as they stand. Fixed texts come from localized(); `locale` is an ICU locale
// id (empty: the process's). Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/reminders/reminder_agenda.h"
#include "tools/reminders/reminder_change.h"
#include "tools/reminders/reminder_list.h"
#include "tools/reminders/reminder_quick_time.h"

namespace korvane {

class ReminderCalendar;

// The name of a scope that is no list: "Today" (the today section's title at `now`), "Scheduled",
// "All", "Completed"; a list scope gives "All".
std::string reminderScopeName(ReminderScope::Kind kind, WallTime now,
                              const ReminderCalendar& calendar, std::string_view locale = {});

// "10 min", "1 hr", "This Evening", "Tomorrow", "This Weekend", "Next Week", "No Date".
std::string reminderQuickTimeTitle(const ReminderQuickTime& time, std::string_view locale = {});

// The undo bar's line for `change` at `now`.
std::string reminderUndoMessage(const ReminderUndo& change, WallTime now,
                                const ReminderCalendar& calendar, std::string_view locale = {});

// A row's date under its section's heading; none when the heading says it all (a day alone under
// today, tomorrow or a weekday) or there is nothing to say.
struct ReminderRowDate {
    std::string text;
    bool overdue = false;  // written in the overdue red

    bool operator==(const ReminderRowDate&) const = default;
};
std::optional<ReminderRowDate> reminderRowDate(const ReminderItem& item,
                                               const ReminderAgenda::Section& section,
                                               WallTime now, const ReminderCalendar& calendar,
                                               std::string_view locale = {});

// Whether a reminder with `due` is overdue at `now`: a due with a time at or before it, a day
// alone before its day.
bool reminderIsOverdue(const ReminderDue& due, WallTime now, const ReminderCalendar& calendar);

// The due card's detail line: the due text, then the list's name when more than one list shows.
std::string reminderDueCardDetail(const ReminderItem& item, WallTime now,
                                  const std::vector<ReminderList>& visibleLists,
                                  const std::vector<ReminderList>& lists,
                                  const ReminderCalendar& calendar, std::string_view locale = {});

// The receipt card's detail line: the due text (or "No date — pick a time below" for a reminder
// just added, "No Date" else), the repeat rule, the list's name when there are several lists.
std::string reminderReceiptDetail(const ReminderItem& item, bool added, WallTime now,
                                  const std::vector<ReminderList>& lists,
                                  const ReminderCalendar& calendar, std::string_view locale = {});

// The widget's caption of a reminder: its title, then " · " and its due text.
std::string reminderWidgetCaption(const ReminderItem& item, WallTime now,
                                  const ReminderCalendar& calendar, std::string_view locale = {});

// The widget's rows: the open reminders in agenda order, those with a due first.
std::vector<ReminderItem> reminderWidgetRows(const std::vector<ReminderItem>& items, WallTime now,
                                             const ReminderCalendar& calendar);

}  // namespace korvane
