#pragma once

// ReminderStoring: what the reminders service needs of the user's reminders database: the access
// standing and the request for access, the lists and the list new reminders go to, the open
// reminders and those completed since a moment (answered later), and the three writes: adding a
// draft, applying one change, deleting. It tells, through `onChange`, when the database changed
// (the program's own writes included). ReminderAccess is the program's implementation over the
// platform's store; the errors are typed (ReminderAccessError) with their texts.
//
// Main thread: every call and every answer runs there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "tools/reminders/reminder_change.h"
#include "tools/reminders/reminder_item.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

// The program's view of the reminders permission.
enum class ReminderAccessStanding { notDetermined, granted, denied, restricted };

enum class ReminderAccessError { notGranted, notFound, readOnlyList };

// The error with its code ("reminders.notGranted", ...) and its text for the user ("Korvane
// can't reach your reminders.", "That reminder is gone.", "That list can't be changed.").
Error reminderAccessError(ReminderAccessError error);

class ReminderStoring {
public:
    virtual ~ReminderStoring() = default;

    virtual ReminderAccessStanding standing() const = 0;
    // Asks for access; `done` gets the standing afterwards, once.
    virtual void requestAccess(std::function<void(ReminderAccessStanding)> done) = 0;
    virtual std::vector<ReminderList> lists() = 0;
    virtual std::optional<std::string> defaultListID() = 0;
    // Every open reminder of every list; `done` runs once, later.
    virtual void reminders(std::function<void(std::vector<ReminderItem>)> done) = 0;
    // The reminders completed at or after `since`; `done` runs once, later.
    virtual void completed(WallTime since, std::function<void(std::vector<ReminderItem>)> done) = 0;
    // Adds the draft to the list `listID` (or the default list): the reminder as stored.
    virtual Result<ReminderItem> add(const ReminderDraft& draft,
                                     const std::optional<std::string>& listID) = 0;
    virtual Result<ReminderItem> apply(const ReminderChange& change, const std::string& id) = 0;
    virtual Result<void> remove(const std::string& id) = 0;

    // Called after each change of the database, on the main thread.
    std::function<void()> onChange;
};

}  // namespace korvane
