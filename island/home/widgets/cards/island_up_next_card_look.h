#pragma once

// IslandUpNextCardLook: what the Up Next card shows, worked out from the up-next service's item,
// the count of meetings later today, whether the calendar is connected and whether the card is
// compact: the connect block, the empty block, or the meeting with its time badge ("Now" while it
// runs, "in 5 min" within the hour, its start time after that), its title ("Untitled meeting"
// when it has none), a join link and "+3 later today". Only an http or https link is offered to
// join, so a calendar file can never make the card open a file or another program's scheme.
// Plain functions; the texts are localized and the times formatted for `locale`.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_access.h"
#include "meetings/up_next/up_next_item.h"

namespace korvane {

struct IslandUpNextCardLook {
    enum class State { connect, empty, item };

    State state = State::connect;
    std::string title;
    bool live = false;
    std::string badge;
    // The link the Join button opens; none: no button.
    std::optional<std::string> joinURL;
    // Empty: no third line (none later today, or the compact card).
    std::string laterToday;

    bool operator==(const IslandUpNextCardLook&) const = default;
};

IslandUpNextCardLook islandUpNextCardLook(const std::optional<UpNextItem>& item, int remainingToday,
                                          bool isCalendarConnected, bool compact, WallTime now,
                                          std::string_view locale);

// The badge of a meeting starting in `seconds`, at `start`: "in N min" with N = ceil(s / 60), at
// least 1, up to an hour; after that islandUpNextStartTimeText().
std::string islandUpNextUpcomingText(double seconds, WallTime start, WallTime now,
                                     std::string_view locale);

// `start` as its short time when it falls today, "Tomorrow · <time>" tomorrow, else its
// abbreviated date and short time; days in the process's time zone.
std::string islandUpNextStartTimeText(WallTime start, WallTime now, std::string_view locale);

// What the connect block says under its button once a connection was asked for and refused:
// without a calendar folder in `folder` (access denied), where the calendars go and how they get
// there; for access refused otherwise, that it is off. Empty while nothing was refused.
std::string islandUpNextConnectNote(CalendarAccess::Authorization authorization,
                                    std::string_view folder);

// True for an http or https link (the only ones a card hands to the desktop's opener).
bool islandLinkMayOpen(std::string_view url);

}  // namespace korvane
