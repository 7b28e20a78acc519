#pragma once

// ReminderChange and ReminderUndo: one change the reminders service makes to a reminder in the
// store (done at a moment, a new due or none, a new title, marked done, marked not done), and the
// record of the last change with the reminder before and after it, which undo reverses. Plain
// values, any thread.

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

struct ReminderChange {
    struct CompletedAt {
        WallTime date;
        bool operator==(const CompletedAt&) const = default;
    };
    struct Due {
        std::optional<ReminderDue> due;  // none removes the due
        bool operator==(const Due&) const = default;
    };
    struct Title {
        std::string title;
        bool operator==(const Title&) const = default;
    };
    // Done; a repeating reminder with a due moves on to its next occurrence instead.
    struct Complete {
        bool operator==(const Complete&) const = default;
    };
    struct Reopen {
        bool operator==(const Reopen&) const = default;
    };
    // A due and the repeat rule that goes with it, as an undo puts them back: a reminder moved to
    // no date loses its rule along with its due.
    struct DueWithRepeat {
        ReminderDue due;
        ReminderRepeat repeats = ReminderRepeat::daily;
        bool operator==(const DueWithRepeat&) const = default;
    };

    std::variant<CompletedAt, Due, Title, Complete, Reopen, DueWithRepeat> value;

    static ReminderChange completedAt(WallTime date) { return {CompletedAt{date}}; }
    static ReminderChange due(std::optional<ReminderDue> due) { return {Due{due}}; }
    static ReminderChange title(std::string title) { return {Title{std::move(title)}}; }
    static ReminderChange complete() { return {Complete{}}; }
    static ReminderChange reopen() { return {Reopen{}}; }
    static ReminderChange dueWithRepeat(ReminderDue due, ReminderRepeat repeats) {
        return {DueWithRepeat{due, repeats}};
    }
    bool operator==(const ReminderChange&) const = default;
};

struct ReminderUndo {
    enum class Kind { added, completed, moved, renamed, deleted, reopened };

    Uuid id;  // new for every recorded change, so two of equal content differ
    Kind kind = Kind::completed;
    std::optional<ReminderItem> before;  // none when the service did not hold it
    std::optional<ReminderItem> after;   // none after a deletion
    WallTime at;                         // when the change was made

    bool operator==(const ReminderUndo&) const = default;
};

}  // namespace korvane
