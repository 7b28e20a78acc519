#pragma once

// ReminderChange and ReminderUndo: one change the reminders service makes to a reminder, and the
// record of the last change with the reminder before and after it, which undo reverses. Plain
// values, any thread.

#include <optional>
#include <string>
#include <variant>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

struct ReminderChange {
    struct Complete {
        bool operator==(const Complete&) const = default;
    };
    struct Due {
        std::optional<WallTime> date;  // none removes the due
        bool operator==(const Due&) const = default;
    };

    std::variant<Complete, Due> value;

    static ReminderChange complete() { return {Complete{}}; }
    static ReminderChange due(std::optional<WallTime> date) { return {Due{date}}; }
    bool operator==(const ReminderChange&) const = default;
};

struct ReminderUndo {
    enum class Kind { completed, moved };

    std::string id;  // the reminder changed
    Kind kind = Kind::completed;
    std::optional<ReminderItem> before;
    std::optional<ReminderItem> after;
    WallTime at;  // when the change was made

    bool operator==(const ReminderUndo&) const = default;
};

}  // namespace korvane
