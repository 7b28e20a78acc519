#pragma once

// IslandMeetingRow: one row of the Meetings page's list of a day: a calendar meeting of that day,
// or a recording not listed under one, with its title, span and state. Its `id` is the row's
// identity in the list and in the navigation's selection (island_meeting_agenda.h gives its
// forms). Compared member by member, dates exactly. Plain value, any thread.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

struct IslandMeetingRow {
    // A recording that no calendar meeting of the day lists: its saved session, or none for a
    // capture whose session has no id yet.
    struct Unscheduled {
        std::optional<Uuid> session;
        bool operator==(const Unscheduled&) const = default;
    };
    using Source = std::variant<CalendarEvent, Unscheduled>;

    // A capture runs for the row since `since`.
    struct Recording {
        WallTime since;
        bool operator==(const Recording&) const = default;
    };
    // The saved sessions of the row: for a meeting every one filed under it, newest start first;
    // for an unscheduled row its one session.
    struct Recorded {
        std::vector<Uuid> sessions;
        bool operator==(const Recorded&) const = default;
    };
    // The meeting has ended with nothing filed under it; `attachable` are the unfiled sessions
    // around it that may be filed under it.
    struct Missed {
        std::vector<Uuid> attachable;
        bool operator==(const Missed&) const = default;
    };
    // Under way, with nothing filed or recording for it.
    struct Now {
        bool operator==(const Now&) const = default;
    };
    // Not started yet.
    struct Upcoming {
        bool operator==(const Upcoming&) const = default;
    };
    using Status = std::variant<Recording, Recorded, Missed, Now, Upcoming>;

    // How long before its start a coming meeting counts as due.
    static constexpr Duration kDueSoonLead = std::chrono::seconds(900);

    std::string id;
    Source source;
    std::string title;
    WallTime start;
    WallTime end;
    Status status;

    bool operator==(const IslandMeetingRow&) const = default;

    // The calendar meeting the row stands for; null for an unscheduled row.
    const CalendarEvent* event() const { return std::get_if<CalendarEvent>(&source); }
    // The row's saved sessions (the recorded ones); empty for every other status.
    const std::vector<Uuid>& recordings() const;

    // A calendar meeting that is under way, or that starts at most 900 s after `now` (one whose
    // start has passed counts too); never a recording, a recorded or a missed meeting, nor an
    // unscheduled row. The detail of a coming meeting offers to record it now while it is due.
    bool isDueSoon(WallTime now) const;
};

}  // namespace korvane
