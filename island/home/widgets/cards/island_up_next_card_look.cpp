#include "island/home/widgets/cards/island_up_next_card_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/ascii_text.h"
#include "meetings/calendar/calendar_access.h"

namespace korvane {
namespace {

constexpr double kUpNextHourSeconds = 3600;

}  // namespace

bool islandLinkMayOpen(std::string_view url) {
    // One argument for the opener: a link with spaces or control characters in it is refused.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return false;
    for (std::string_view scheme : {"https", "http"}) {
        // Something after the scheme: a bare "https://" names no page.
        if (hasUrlScheme(url, scheme) && url.size() > scheme.size() + 3)
            return true;
    }
    return false;
}

std::string islandUpNextStartTimeText(WallTime start, WallTime now, std::string_view locale) {
    const std::string time = shortTimeText(start, locale);
    if (onSameDay(start, now))
        return time;
    if (onSameDay(start, CalendarAccess::startOfNextLocalDay(now)))
        return fmt::format(fmt::runtime(localized("IslandUpNextCard", "Tomorrow \u00b7 {}")), time);
    return abbreviatedDateTimeText(start, locale);
}

std::string islandUpNextUpcomingText(double seconds, WallTime start, WallTime now,
                                     std::string_view locale) {
    if (!(seconds <= kUpNextHourSeconds))
        return islandUpNextStartTimeText(start, now, locale);
    const auto minutes = std::max<long long>(1, static_cast<long long>(std::ceil(seconds / 60)));
    return pluralText(
        localized("IslandUpNextCard", "{count, plural, one {in # min} other {in # min}}"), minutes,
        locale);
}

std::string islandUpNextConnectNote(CalendarAccess::Authorization authorization,
                                    std::string_view folder) {
    using Authorization = CalendarAccess::Authorization;
    if (authorization == Authorization::notDetermined || authorization == Authorization::granted)
        return {};
    if (authorization == Authorization::denied && !folder.empty())
        return fmt::format(fmt::runtime(localized("IslandUpNextCard",
                                                  "No calendar folder was found in {}. Keep your "
                                                  "calendars there with a sync tool such as "
                                                  "vdirsyncer, then connect again.")),
                           folder);
    return localized("IslandUpNextCard", "Calendar access is turned off for Korvane.");
}

IslandUpNextCardLook islandUpNextCardLook(const std::optional<UpNextItem>& item, int remainingToday,
                                          bool isCalendarConnected, bool compact, WallTime now,
                                          std::string_view locale) {
    IslandUpNextCardLook look;
    if (!isCalendarConnected)
        return look;
    if (!item) {
        look.state = IslandUpNextCardLook::State::empty;
        return look;
    }
    look.state = IslandUpNextCardLook::State::item;
    const CalendarEvent& event = item->event;
    look.title =
        event.title.empty() ? localized("IslandUpNextCard", "Untitled meeting") : event.title;
    look.live = item->relation == UpNextItem::Relation::live;
    look.badge = look.live ? localized("IslandUpNextCard", "Now")
                           : islandUpNextUpcomingText(item->seconds, event.start, now, locale);
    if (event.conferenceURL && islandLinkMayOpen(*event.conferenceURL))
        look.joinURL = *event.conferenceURL;
    if (remainingToday >= 1 && !compact)
        look.laterToday =
            pluralText(localized("IslandUpNextCard",
                                 "{count, plural, one {+# later today} other {+# later today}}"),
                       remainingToday, locale);
    return look;
}

}  // namespace korvane
