#pragma once

// IslandMeetingAgenda: the Meetings page's agenda values. Capture is the meeting capture running
// now, as the island's assistant glance publishes it; the calendar fields are absent when no
// calendar meeting is attached to the meeting conversation. Plain values, any thread.

#include <optional>
#include <string>

#include "core/clock.h"
#include "core/uuid.h"

namespace korvane {

struct IslandMeetingAgenda {
    struct Capture {
        WallTime startedAt{};
        std::optional<std::string> seriesID{};
        std::optional<WallTime> occurrenceStart{};
        std::optional<std::string> title{};  // only when not empty
        std::optional<Uuid> sessionID{};

        bool operator==(const Capture&) const = default;
    };
};

}  // namespace korvane
