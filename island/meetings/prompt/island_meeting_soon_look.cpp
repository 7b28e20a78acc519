#include "island/meetings/prompt/island_meeting_soon_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

// 1 January 2001, 00:00 UTC, in seconds since 1970.
constexpr std::int64_t kReferenceDateUnixSeconds = 978307200;

}  // namespace

std::string_view islandMeetingSoonSymbol(const std::optional<CalendarEvent>& event) {
    return event && event->conferenceURL ? "video.fill" : "calendar";
}

long islandMeetingSoonMinutesLeft(WallTime now, WallTime start) {
    const double seconds = std::chrono::duration<double>(start - now).count();
    return static_cast<long>(std::ceil(seconds / 60.0));
}

double islandMeetingSoonDotOpacity(WallTime now, bool reduceMotion) {
    if (reduceMotion)
        return 1.0;
    const auto sinceReference =
        std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count() -
        kReferenceDateUnixSeconds;
    return sinceReference % 2 != 0 ? 0.4 : 1.0;
}

double islandMeetingSoonStripSymbolSize(double height) {
    return std::min(height - 15, 13.0);
}

std::string islandMeetingSoonCountdownText(long minutesLeft, std::string_view locale) {
    if (minutesLeft < 1)
        return {};
    return narrowDurationText(static_cast<double>(minutesLeft) * 60, locale);
}

std::string islandMeetingSoonTimeLine(const CalendarEvent& event, WallTime now,
                                      std::string_view locale, std::string_view timeZone) {
    const long minutes = islandMeetingSoonMinutesLeft(now, event.start);
    const std::string left =
        minutes >= 1 ? fmt::format(fmt::runtime(localized("IslandMeetingSoon", "in {}")),
                                   shortDurationText(static_cast<double>(minutes) * 60, locale))
                     : localized("IslandMeetingSoon", "started");
    return shortTimeText(event.start, locale, timeZone) + " – " +
           shortTimeText(event.end, locale, timeZone) + " · " + left;
}

}  // namespace korvane
