#pragma once

// IslandMeetingOpener: the island's Meetings page as the assistant's and the meetings' actions
// and the notices open it: pointed at a focus, or with meeting notes started and their live
// recording shown. IslandMeetingOpenings implements it. Main thread only.

#include <optional>

#include "meetings/page/island_meeting_alert.h"

namespace korvane {

class IslandMeetingOpener {
public:
    virtual ~IslandMeetingOpener() = default;

    // Opens the Meetings page (pointed at `focus`, when given); nothing before the island started.
    virtual void openMeetings(const std::optional<IslandMeetingFocus>& focus,
                              bool preferActiveDisplay) = 0;
    // Starts meeting notes and shows the live recording on the Meetings page.
    virtual void startMeetingNotes() = 0;
};

}  // namespace korvane
