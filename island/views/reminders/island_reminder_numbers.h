#pragma once

// The counts the reminders surfaces show (a scope's, a section's, a list's, the widget's), as
// the program's format locale writes whole numbers. Main thread, like the views.

#include <QString>
#include <cstdint>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"

namespace korvane {

inline QString reminderCountText(std::int64_t count) {
    return QString::fromStdString(formatInteger(count, userFormatLocale()));
}

}  // namespace korvane
