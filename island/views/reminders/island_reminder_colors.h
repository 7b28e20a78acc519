#pragma once

// The reminders surfaces' colours as Qt colours: the fixed tints (island/reminders/
// island_reminder_tints.h) and a list's own colour, opaque. Main thread, like the views.

#include <QColor>

#include "island/reminders/island_reminder_tints.h"
#include "tools/reminders/reminder_list.h"

namespace korvane {

inline QColor reminderQColor(const ReminderTint& tint) {
    return QColor::fromRgbF(static_cast<float>(tint.red), static_cast<float>(tint.green),
                            static_cast<float>(tint.blue));
}

inline QColor reminderQColor(const ReminderColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

// White at `opacity`.
inline QColor reminderWhite(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

}  // namespace korvane
