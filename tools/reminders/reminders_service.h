#pragma once

// RemindersService: what the program's other subsystems ask of the user's reminders: whether the
// program may use them (its access standing), reading a typed or spoken phrase ("call Ann
// tomorrow at 9") into a draft, adding a draft to the reminder store, and the short confirmation
// of an added reminder; for the island, the reminders alerting now, changing, rescheduling and
// undoing, and the hook through which it asks the island to show due reminders. The reminders
// subsystem provides the implementation over the local iCalendar store; callers take the service
// by reference, so tests use the sim in testing/.
//
// Main thread: called there; `add` answers there, exactly once; `onDue` runs there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/result.h"
#include "tools/reminders/reminder_change.h"
#include "tools/reminders/reminder_item.h"
#include "tools/reminders/reminder_quick_time.h"

namespace korvane {

enum class ReminderAccessStanding { notDetermined, granted, denied, restricted };

class RemindersService {
public:
    virtual ~RemindersService() = default;

    Observable<ReminderAccessStanding> accessStanding{ReminderAccessStanding::notDetermined};

    // Reads a phrase into a draft, relative to `now` in the current calendar.
    virtual ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime now) = 0;
    // Adds the draft to the store: the added reminder, or an error with a text for the user.
    virtual void add(ReminderDraft draft, std::function<void(Result<ReminderItem>)> done) = 0;
    // The short confirmation shown for a reminder just added, relative to `now`, in the current
    // calendar and locale.
    virtual std::string reminderConfirmation(const ReminderItem& reminder, WallTime now) = 0;

    // The reminders alerting now; the island empties it when the user dismisses them.
    Observable<std::vector<ReminderItem>> alerting;
    // The last change that can still be undone.
    Observable<std::optional<ReminderUndo>> lastChange;
    // Asked to show the alerting reminders; answers whether the island showed them (when not,
    // the service tells the user by itself). Empty: not shown.
    std::function<bool()> onDue;

    // Once: follows its settings, the store's changes and the desktop's wake and lock.
    virtual void start() = 0;
    // Unless access is granted or being asked for, asks the store for access and publishes the
    // answer in `accessStanding`.
    virtual void connect() = 0;
    // Applies `change` to the reminder `id` through the store, updates the lists and records the
    // change for undo as `undoKind`; logs "Couldn't change a reminder" when the store refuses.
    virtual void apply(const ReminderChange& change, const std::string& id,
                       ReminderUndo::Kind undoKind) = 0;
    // Moves the reminder `id` to the due that `time` gives now, recorded as a moved undo.
    virtual void reschedule(const std::string& id, const ReminderQuickTime& time) = 0;
    // Reverses the last recorded change.
    virtual void undo() = 0;
    // The due `time` stands for at `from` in the service's calendar; none for no date.
    virtual std::optional<ReminderDue> dueDate(const ReminderQuickTime& time, WallTime from) = 0;
};

}  // namespace korvane
