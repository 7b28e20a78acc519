#pragma once

// IslandMeetingRequests: what the Meetings page and the meeting cards ask: a meeting action.
// IslandMeetingActions carries them out; the views reach it through IslandActions::meetings(). Main
// thread only.

#include "island/actions/island_page_actions.h"

namespace korvane {

class IslandMeetingRequests {
public:
    virtual ~IslandMeetingRequests() = default;

    virtual void meeting(const IslandMeetingAction& action) = 0;
};

}  // namespace korvane
