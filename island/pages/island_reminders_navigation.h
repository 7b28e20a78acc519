#pragma once

// IslandRemindersNavigation: the Reminders page's shared state, which the island model owns so
// that it outlives the page and the Reminders window: which reminders the list shows, the
// new-reminder field's text and error,
// the row being renamed, the row whose quick times are open, the reminder to highlight, and a
// counter whose every change asks the new-reminder field to take the keyboard. Escape in the
// Reminders window undoes one piece of that transient state at a time (cancel()). Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

class IslandRemindersNavigation {
public:
    Observable<ReminderScope> scope;
    Observable<std::string> draft;
    Observable<std::optional<std::string>> renaming;  // id of the reminder being renamed
    Observable<std::string> renameText;
    Observable<std::optional<std::string>> expanded;     // id of the row with its quick times open
    Observable<std::optional<std::string>> highlighted;  // id of the reminder to mark
    Observable<std::optional<std::string>> problem;      // error shown under the field
    Observable<std::int64_t> focusRequest{0};
    // The pending end of a highlight the new-reminder field set, kept here so that it runs even
    // when the page has closed meanwhile.
    Subscription highlightExpiry;

    // Undoes the innermost transient state: ends a rename, else closes the open quick times, else
    // clears a draft (blanks count) and its error. True when it undid something; false when there
    // was nothing (the window then closes).
    bool cancel();
};

}  // namespace korvane
