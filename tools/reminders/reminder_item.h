#pragma once

// ReminderDraft and ReminderItem: a reminder to be added (its title, due and repeat) and a
// reminder in the store (its id and content). Plain values, any thread.

#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

// A reminder to be added: its title, when it is due, and how it repeats (none: once).
struct ReminderDraft {
    std::string title;
    std::optional<WallTime> due;
    std::optional<std::string> repeat;
    // Whether the due carries a time of day; a due on a date alone reads as that day's start.
    bool dueHasTime = true;

    bool operator==(const ReminderDraft&) const = default;
};

// A reminder in the store.
struct ReminderItem {
    std::string id;
    ReminderDraft draft;

    bool operator==(const ReminderItem&) const = default;
};

}  // namespace korvane
