#pragma once

// IslandReminderAnswer: what a reminders card or the reminders notice asks the island to do:
// complete or snooze one reminder, snooze or complete all alerting ones, open the Reminders page,
// dismiss the alert, or undo the last change. Plain value, any thread.

#include <string>
#include <variant>

#include "tools/reminders/reminder_quick_time.h"

namespace korvane {

struct IslandReminderAnswer {
    struct Done {
        std::string id;
        bool operator==(const Done&) const = default;
    };
    struct Snooze {
        std::string id;
        ReminderQuickTime time;
        bool operator==(const Snooze&) const = default;
    };
    struct SnoozeAll {
        ReminderQuickTime time;
        bool operator==(const SnoozeAll&) const = default;
    };
    struct DoneAll {
        bool operator==(const DoneAll&) const = default;
    };
    struct Open {
        bool operator==(const Open&) const = default;
    };
    struct Dismiss {
        bool operator==(const Dismiss&) const = default;
    };
    struct Undo {
        bool operator==(const Undo&) const = default;
    };

    std::variant<Done, Snooze, SnoozeAll, DoneAll, Open, Dismiss, Undo> value;

    bool operator==(const IslandReminderAnswer&) const = default;
};

}  // namespace korvane
