#pragma once

// IslandReminderReceipt: the island's confirmation of a change to a reminder, and the height of
// the reminders card that lists alerting reminders. Plain values, any thread.

#include "tools/reminders/reminders_service.h"

namespace korvane {

struct IslandReminderReceipt {
    enum class Kind { added, completed, snoozed };

    Kind kind = Kind::added;
    ReminderItem item;

    bool operator==(const IslandReminderReceipt&) const = default;
};

// The reminders card's height in points for `count` reminders: a header, up to three rows, a
// "more" line past three and the buttons, with gaps between them and the card's margins.
constexpr double remindersCardHeight(int count) {
    if (count <= 1)
        return 106;
    const int rows = count < 3 ? count : 3;
    const int pieces = 1 + rows + (count > 3 ? 1 : 0) + 1;
    const double sum = 20 + 34.0 * rows + (count > 3 ? 20 : 0) + 30;
    return sum + 6.0 * (pieces - 1) + 28;
}

}  // namespace korvane
