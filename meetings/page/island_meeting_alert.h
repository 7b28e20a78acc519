#pragma once

// IslandMeetingAlert: what a meeting notice of the island says: a meeting was written up, or a
// recording stopped while nobody watched it, with where the Meetings page should point. Plain
// values, any thread.

#include <optional>
#include <string>
#include <variant>

#include "meetings/page/island_meeting_focus.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

struct IslandMeetingAlert {
    struct WrittenUp {
        AssistantMeetingOutput output;
        bool operator==(const WrittenUp&) const = default;
    };
    struct StoppedUnwatched {
        std::string reason;  // the stop service's reason
        bool operator==(const StoppedUnwatched&) const = default;
    };
    using Kind = std::variant<WrittenUp, StoppedUnwatched>;

    Kind kind;
    std::string title;
    std::optional<IslandMeetingFocus> focus;

    bool operator==(const IslandMeetingAlert&) const = default;
};

}  // namespace korvane
