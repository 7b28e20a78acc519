#pragma once

// RemindersService: what the program's other subsystems ask of the user's reminders: whether the
// program may use them (its access standing), reading a typed or spoken phrase ("call Ann
// tomorrow at 9") into a draft, adding a draft to the reminder store, and the short confirmation
// of an added reminder. The reminders subsystem provides the implementation over the local
// iCalendar store; callers take the service by reference, so tests use the sim in testing/.
//
// Main thread: called there; `add` answers there, exactly once.

#include <functional>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/observable.h"
#include "core/result.h"

namespace korvane {

enum class ReminderAccessStanding { notDetermined, granted, denied, restricted };

// A reminder to be added: its title, when it is due, and how it repeats (none: once).
struct ReminderDraft {
    std::string title;
    std::optional<WallTime> due;
    std::optional<std::string> repeat;

    bool operator==(const ReminderDraft&) const = default;
};

// A reminder in the store.
struct Reminder {
    std::string id;
    ReminderDraft draft;

    bool operator==(const Reminder&) const = default;
};

class RemindersService {
public:
    virtual ~RemindersService() = default;

    Observable<ReminderAccessStanding> accessStanding{ReminderAccessStanding::notDetermined};

    // Reads a phrase into a draft, relative to `now` in the current calendar.
    virtual ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime now) = 0;
    // Adds the draft to the store: the added reminder, or an error with a text for the user.
    virtual void add(ReminderDraft draft, std::function<void(Result<Reminder>)> done) = 0;
    // The short confirmation shown for a reminder just added, relative to `now`, in the current
    // calendar and locale.
    virtual std::string reminderConfirmation(const Reminder& reminder, WallTime now) = 0;
};

}  // namespace korvane
