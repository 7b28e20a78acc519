// IslandMeetingAgenda::dayTitle: the heading of a day in the Meetings page's day navigation.

#include <fmt/core.h>

#include "core/format/date_skeleton_text.h"
#include "core/localized.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {

std::string IslandMeetingAgenda::dayTitle(WallTime day, WallTime now,
                                          const MeetingDayCalendar& calendar) {
    const std::string& zone = calendar.timeZone();
    const std::string shortDate = skeletonDateText(day, "dMMM", {}, zone);
    const auto isDayAround = [&](int offset) {
        const std::optional<WallTime> around = calendar.addingDays(now, offset);
        return around && calendar.isSameDay(day, *around);
    };
    if (calendar.isSameDay(day, now))
        return fmt::format(fmt::runtime(localized("IslandMeetingAgenda", "Today · {}")), shortDate);
    if (isDayAround(-1)) {
        return fmt::format(fmt::runtime(localized("IslandMeetingAgenda", "Yesterday · {}")),
                           shortDate);
    }
    if (isDayAround(1)) {
        return fmt::format(fmt::runtime(localized("IslandMeetingAgenda", "Tomorrow · {}")),
                           shortDate);
    }
    if (calendar.isSameYear(day, now))
        return skeletonDateText(day, "EEEdMMM", {}, zone);
    return skeletonDateText(day, "dMMMy", {}, zone);
}

}  // namespace korvane
