#pragma once

// UpNextItem: the one calendar meeting the island tells the user about, live or coming up, and
// how far it is from the moment it was chosen; chooseUpNext() picks it from a list of events.
// Pure values and functions, any thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

struct UpNextItem {
    enum class Relation {
        live,      // running: `seconds` until it ends
        upcoming,  // not begun: `seconds` until it starts
    };

    CalendarEvent event;
    Relation relation = Relation::upcoming;
    double seconds = 0;

    // The occurrence id, else the series id, "@" and the start in seconds since 2001-01-01
    // 00:00:00 UTC as the shortest decimal that reads back the same (".0" after a whole number).
    std::string id() const;

    bool operator==(const UpNextItem&) const = default;
};

// The identity of `event` as UpNextItem::id() builds it.
std::string upNextIdentity(const CalendarEvent& event);

// Whether `event` may be shown or counted at all: in `calendarIDs` (empty: every calendar), not
// a birthday, not all day, not cancelled, not declined by the user, and ending after it starts.
bool isUpNextCandidate(const CalendarEvent& event, const std::set<std::string>& calendarIDs);

// The item to show at `now`: the live meeting ending first, unless it ends within 5 minutes while
// the next starts within 15; else the next meeting starting within a day; none when neither.
std::optional<UpNextItem> chooseUpNext(const std::vector<CalendarEvent>& events, WallTime now,
                                       const std::set<std::string>& calendarIDs);

}  // namespace korvane
