#pragma once

// MeetingCountdownSurface: how the meeting services reach the island. The meeting countdown
// places its prompt on the island when the island takes it; the meeting stop service posts its
// alerts there. The island controller is the one surface; a holder that has none treats that as
// a refusal. Main thread.

#include "meetings/page/island_meeting_alert.h"

namespace korvane {

class MeetingCountdownSurface {
public:
    // True when the island now carries the countdown as its meeting prompt (or already did).
    virtual bool showMeetingPrompt() = 0;
    // The island takes its meeting prompt away.
    virtual void endMeetingPrompt() = 0;
    // Whether the island can carry meeting prompts and alerts at all.
    virtual bool canShowMeetingPrompt() const = 0;
    // Shows the alert as an island notice, or keeps it until a screen can show it.
    virtual void post(const IslandMeetingAlert& meetingAlert) = 0;

protected:
    ~MeetingCountdownSurface() = default;
};

}  // namespace korvane
