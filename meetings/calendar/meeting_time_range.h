#pragma once

// meetingTimeRange: a meeting's time span as its header shows it: the start and the end each as
// the time of day alone in the locale's short time style, joined by a space, an en dash and a
// space ("9:00 AM – 9:30 AM"). Plain function, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

// `locale` and `timeZone` as core/format/clock_time_text.h takes them (empty: the process's defaults).
std::string meetingTimeRange(WallTime from, WallTime to, std::string_view locale = {},
                             std::string_view timeZone = {});

}  // namespace korvane
