#include "meetings/calendar/meeting_time_range.h"

#include "core/format/clock_time_text.h"

namespace korvane {

std::string meetingTimeRange(WallTime from, WallTime to, std::string_view locale,
                             std::string_view timeZone) {
    return shortTimeText(from, locale, timeZone) + " \u2013 " + shortTimeText(to, locale, timeZone);
}

}  // namespace korvane
