#pragma once

// The symbols of the reminders surfaces: a quick time's chip, a change's line in the undo bar, a
// receipt's kind. Plain functions, any thread.

#include <string>

#include "tools/reminders/island_reminder_receipt.h"
#include "tools/reminders/reminder_change.h"
#include "tools/reminders/reminder_quick_time.h"

namespace korvane {

inline std::string reminderQuickTimeSymbol(const ReminderQuickTime& time) {
    using Kind = ReminderQuickTime::Kind;
    switch (time.kind) {
        case Kind::inMinutes:
        case Kind::inHours:
            return "clock.arrow.circlepath";
        case Kind::thisEvening:
            return "moon";
        case Kind::tomorrowMorning:
            return "sunrise";
        case Kind::thisWeekend:
            return "sofa";
        case Kind::nextWeek:
            return "calendar";
        case Kind::noDate:
            return "calendar.badge.minus";
    }
    return {};
}

inline std::string reminderUndoSymbol(ReminderUndo::Kind kind) {
    using Kind = ReminderUndo::Kind;
    switch (kind) {
        case Kind::added:
            return "plus.circle.fill";
        case Kind::completed:
            return "checkmark.circle.fill";
        case Kind::moved:
            return "clock.arrow.circlepath";
        case Kind::renamed:
            return "pencil";
        case Kind::deleted:
            return "trash";
        case Kind::reopened:
            return "circle";
    }
    return {};
}

inline std::string reminderReceiptSymbol(IslandReminderReceipt::Kind kind) {
    switch (kind) {
        case IslandReminderReceipt::Kind::added:
            return "checklist";
        case IslandReminderReceipt::Kind::completed:
            return "checkmark";
        case IslandReminderReceipt::Kind::snoozed:
            return "clock.arrow.circlepath";
    }
    return {};
}

}  // namespace korvane
