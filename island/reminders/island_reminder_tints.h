#pragma once

// The fixed colours of every reminders surface, as opaque sRGB components: the accent (the Today
// tile, the field, rows, chips, the undo bar, the cards and the widget), the Scheduled tint, and
// the reds of overdue dates, the overdue heading and a problem, and the orange of a priority
// mark. Plain values, any thread.

namespace korvane {

struct ReminderTint {
    double red;
    double green;
    double blue;
};

inline constexpr ReminderTint kReminderAccent{0.3, 0.6, 1.0};
inline constexpr ReminderTint kReminderScheduledTint{1.0, 0.38, 0.35};
inline constexpr ReminderTint kReminderOverdue{1.0, 0.5, 0.45};
inline constexpr ReminderTint kReminderOverdueHeading{1.0, 0.45, 0.4};
inline constexpr ReminderTint kReminderPriorityMark{1.0, 0.62, 0.2};

}  // namespace korvane
