#pragma once

// IslandMeetingFocus: what the Meetings page is asked to show from outside its list: one
// occurrence of a calendar meeting (its series id and the start of that occurrence, which name it
// across calendar reloads), one saved session, or the meeting capture in progress whatever row
// shows it. Compared by value: two event focuses a second apart are different focuses. Plain
// value, any thread.

#include <string>
#include <variant>

#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

struct IslandMeetingFocus {
    struct Event {
        std::string seriesID;
        WallTime occurrenceStart;
        bool operator==(const Event&) const = default;
    };
    struct Recording {
        bool operator==(const Recording&) const = default;
    };
    std::variant<Event, Uuid, Recording> value;

    bool operator==(const IslandMeetingFocus&) const = default;
};

}  // namespace korvane
