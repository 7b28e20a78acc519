#pragma once

// The counts the reminders surfaces show (a scope's, a section's, a list's, the widget's), as
// the interface's locale writes whole numbers. Main thread, like the views.

#include <QLocale>
#include <QString>
#include <cstdint>

#include "core/format/number_text.h"

namespace korvane {

inline QString reminderCountText(std::int64_t count) {
    return QString::fromStdString(formatInteger(count, QLocale().name().toStdString()));
}

}  // namespace korvane
