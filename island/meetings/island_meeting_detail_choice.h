#pragma once

// IslandMeetingDetailChoice: what the Meetings page's detail column shows for the chosen row at
// one redraw. The history, the recording focus with no row, a capture and a recorded meeting
// show the meeting session panel (for a recorded meeting with two or more recordings, with the
// control that steps between them); a meeting on now or still to come shows its coming detail,
// one that ended unrecorded its missed detail, and no row the empty detail. Plain value; main
// thread, like the navigation it reads.

#include <functional>
#include <optional>
#include <vector>

#include "core/uuid.h"
#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meeting_row.h"
#include "meetings/page/island_meetings_facts.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {

struct IslandMeetingDetailChoice {
    enum class Kind { session, coming, missed, empty };

    Kind kind = Kind::empty;
    // The chosen row, for the coming and missed details.
    std::optional<IslandMeetingRow> row{};
    // The session panel's recording: none shows the panel without one.
    std::optional<IslandMeetingSessionTarget> target{};
    // The recordings to step through; none with fewer than two.
    std::optional<IslandMeetingRecordings> recordings{};
    // The coming detail's plan: nothing for a recording no calendar meeting lists.
    IslandMeetingAgenda::Plan plan = IslandMeetingAgenda::Plan::nothing;
    // Whether the coming and empty details offer to record: not while a capture runs.
    bool canRecord = false;
    bool startedByItself = false;

    using PlanOf = std::function<IslandMeetingAgenda::Plan(const CalendarEvent&)>;

    // The choice for `row` (none: nothing chosen). The recordings' select writes `navigation`,
    // which outlives the choice.
    static IslandMeetingDetailChoice choose(const std::optional<IslandMeetingRow>& row,
                                            IslandMeetingsNavigation& navigation,
                                            const IslandMeetingsFacts& facts, const PlanOf& plan);
};

// Shows the recording at `position` among a recorded row's `recordings`: the navigation's
// recording index becomes `position`, and a focus on one of these recordings moves to the one
// at `position` when it lies within the list; nothing else changes.
void showIslandMeetingRecording(IslandMeetingsNavigation& navigation,
                                const std::vector<Uuid>& recordings, int position);

}  // namespace korvane
